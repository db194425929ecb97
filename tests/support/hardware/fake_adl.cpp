/*
 * Loads the fake ADL library and hands it respond(), through which its entry points come back here
 * for scripted answers. Tests register answers by entry point and adapter, and each call that
 * arrives is noted in calls. The callback has no object parameter, so it works on the one in
 * current, and only one FakeAdl can be in use at a time.
 */
#include "tests/support/hardware/fake_adl.h"

#include <cstring>

#include <dlfcn.h>

namespace {

// Sum of the fields that addAdapter() writes: nine ints and four texts of 256 bytes, 36 + 1024.
constexpr int ADAPTER_RECORD_SIZE = 1060;
constexpr int WRONG_SIZE = -4;

FakeAdl *current = nullptr;

} // namespace

FakeAdl::FakeAdl(const QString &variant)
    : library(dlopen(qPrintable(FAKE_ADL_DIR "/" + variant + "/libatiadlxx.so"), RTLD_NOW))
{
    if (!library)
        qFatal("%s", dlerror());
    current = this;
    *static_cast<decltype(&respond) *>(dlsym(library, "fake_adl_answer")) = respond;
    answer("ADL_Main_Control_Create", NO_ADAPTER, {});
}

FakeAdl::~FakeAdl()
{
    dlclose(library);
    current = nullptr;
}

void FakeAdl::answer(const QString &entryPoint, int adapter, const QByteArray &record, int code)
{
    answers[{entryPoint, adapter}] = {record, code, false};
}

void FakeAdl::answerSized(const QString &entryPoint, int adapter, const QByteArray &rest)
{
    // The size counts its own four bytes: a rest of 8 bytes gives 12.
    answers[{entryPoint, adapter}] = {ints({int(sizeof(int)) + rest.size()}) + rest, 0, true};
}

int FakeAdl::addAdapter(int bus, int vendorId, const QByteArray &name)
{
    const int position = adapterRecords.size() / ADAPTER_RECORD_SIZE;
    const int index = 10 + position;
    adapterRecords += ints({ADAPTER_RECORD_SIZE, index}) + text("udid")
                      + ints({bus, 4, 5, vendorId}) + text(name) + text(":0.0") + ints({1, 6, 7})
                      + text("");
    // Both answers replace those of the previous adapter, so the count and the list stay in step.
    answer("ADL_Adapter_NumberOfAdapters_Get", NO_ADAPTER, ints({position + 1}));
    answer("ADL_Adapter_AdapterInfo_Get", NO_ADAPTER, adapterRecords);
    return index;
}

QByteArray FakeAdl::ints(std::initializer_list<int> values)
{
    return {reinterpret_cast<const char *>(values.begin()), int(values.size() * sizeof(int))};
}

QByteArray FakeAdl::text(const QByteArray &text)
{
    return text.leftJustified(256, '\0', true);
}

bool FakeAdl::isLoaded()
{
    // RTLD_NOLOAD finds the library only if it is already loaded. A hit adds a reference, which
    // dlclose() drops again.
    void *const handle = dlopen("libatiadlxx.so", RTLD_LAZY | RTLD_NOLOAD);
    return handle && dlclose(handle) == 0;
}

int FakeAdl::respond(const char *entryPoint, int adapter, void *record)
{
    current->calls += entryPoint;
    const Answer answer = current->answers.value({entryPoint, adapter});
    // The caller must have filled in the size field beforehand, or nothing is written.
    if (answer.sized && std::memcmp(record, answer.record.constData(), sizeof(int)) != 0)
        return WRONG_SIZE;
    std::copy(answer.record.begin(), answer.record.end(), static_cast<char *>(record));
    return answer.code;
}
