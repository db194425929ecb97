/*
 * Defines XNVCTRL functions that a test program links, and answers them from the FakeNvControl
 * object that is alive. The constructor puts the object in one file-wide pointer, which the
 * functions read. Screen queries use its screen answers and target queries pick a GPU by index;
 * both share two helpers for text and binary data.
 */
#include "tests/support/hardware/fake_nv_control.h"

#include <cstdlib>
#include <cstring>

#include <NVCtrl/NVCtrlLib.h>

namespace {

const FakeNvControl *driver = nullptr;

FakeNvControl::Answers gpuAnswers(int targetType, int id)
{
    // An id outside the vector gives empty Answers, so asking for a GPU that is not there fails
    // like asking for an attribute without an answer.
    return targetType == NV_CTRL_TARGET_TYPE_GPU ? driver->gpus.value(id)
                                                 : FakeNvControl::Answers();
}

// What is handed out comes from malloc, since XFree releases it.

Bool giveText(const FakeNvControl::Answers &answers, unsigned attribute, char **text)
{
    if (!answers.texts.contains(attribute))
        return False;
    *text = strdup(answers.texts[attribute].constData());
    return True;
}

Bool giveList(const FakeNvControl::Answers &answers, unsigned attribute, unsigned char **data,
              int *length)
{
    if (!answers.listSizes.contains(attribute))
        return False;
    // The block is a count followed by that many ints, all zero: a size of 2 gives three ints, the
    // first of which is 2.
    const int count = answers.listSizes[attribute];
    *length = (count + 1) * int(sizeof count);
    *data = static_cast<unsigned char *>(std::calloc(*length, 1));
    std::memcpy(*data, &count, sizeof count);
    return True;
}

} // namespace

FakeNvControl::FakeNvControl()
{
    // One object at a time: a second would take the pointer over, and either destructor clears it.
    driver = this;
}

FakeNvControl::~FakeNvControl()
{
    driver = nullptr;
}

Bool XNVCTRLQueryExtension(Display *, int *, int *)
{
    return driver != nullptr;
}

Bool XNVCTRLIsNvScreen(Display *, int)
{
    return driver->drivesScreen;
}

Bool XNVCTRLQueryStringAttribute(Display *, int, unsigned, unsigned attribute, char **text)
{
    return giveText(driver->screen, attribute, text);
}

Bool XNVCTRLQueryBinaryData(Display *, int, unsigned, unsigned attribute, unsigned char **data,
                            int *length)
{
    return giveList(driver->screen, attribute, data, length);
}

Bool XNVCTRLQueryTargetAttribute(Display *, int type, int id, unsigned, unsigned attribute,
                                 int *value)
{
    // Without an answer the caller's value stays as it was, so it has to be initialized.
    const auto numbers = gpuAnswers(type, id).numbers;
    *value = numbers.value(attribute, *value);
    return numbers.contains(attribute);
}

Bool XNVCTRLQueryTargetStringAttribute(Display *, int type, int id, unsigned, unsigned attribute,
                                       char **text)
{
    return giveText(gpuAnswers(type, id), attribute, text);
}

Bool XNVCTRLQueryTargetBinaryData(Display *, int type, int id, unsigned, unsigned attribute,
                                  unsigned char **data, int *length)
{
    return giveList(gpuAnswers(type, id), attribute, data, length);
}
