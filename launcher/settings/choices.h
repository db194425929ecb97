/*
 * Defines the row types that fill the choice lists, as small value types without signals or
 * identity. Each can travel inside a QVariant and shows its fields to QML through Q_GADGET. The
 * lists build them from braces, so the order of the fields is part of their interface.
 */
#pragma once

#include "launcher/settings/enumerations.h"

#include <QObject>
#include <QString>

// The rows of the choice lists of BenchmarkParameters. QML reads them by property name.

struct Preset
{
    // The macro ends in a private section. Without the "public:" below it the fields would be
    // private, and the rows could no longer be initialised from braces.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(ShadersQuality shaders_quality MEMBER shaders_quality CONSTANT)
    Q_PROPERTY(TexturesQuality textures_quality MEMBER textures_quality CONSTANT)
    Q_PROPERTY(bool dof MEMBER dof CONSTANT)
    Q_PROPERTY(bool motion_blur MEMBER motion_blur CONSTANT)

public:
    QString name;
    int width = 0;
    int height = 0;
    ShadersQuality shaders_quality = SHADERS_QUALITY_LOW;
    TexturesQuality textures_quality = TEXTURES_QUALITY_LOW;
    bool dof = false;
    bool motion_blur = false;
};

// Mirrors Preset but takes VrShadersQuality, whose numbers mean other levels: 3 is
// VR_SHADERS_QUALITY_FUTURE here.
struct VrPreset
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(VrShadersQuality shaders_quality MEMBER shaders_quality CONSTANT)
    Q_PROPERTY(TexturesQuality textures_quality MEMBER textures_quality CONSTANT)
    Q_PROPERTY(bool dof MEMBER dof CONSTANT)
    Q_PROPERTY(bool motion_blur MEMBER motion_blur CONSTANT)

public:
    QString name;
    int width = 0;
    int height = 0;
    VrShadersQuality shaders_quality = VR_SHADERS_QUALITY_MINIMUM;
    TexturesQuality textures_quality = TEXTURES_QUALITY_LOW;
    bool dof = false;
    bool motion_blur = false;
};

struct Resolution
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    Q_PROPERTY(bool isSelectable MEMBER isSelectable CONSTANT)

public:
    QString name;
    int width = 0;
    int height = 0;
    // Last and true by default, so ordinary rows can leave it out.
    bool isSelectable = true; ///< false for the heading of a group
};

struct ScreenMode
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(Mode mode MEMBER mode CONSTANT)

public:
    QString name;
    // Needed because the numbering of Mode jumps from 9 to 100.
    Mode mode = MODE_SINGLE_MONITOR;
};

/// A headset, with the size of one eye.
struct VrDevice
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)

public:
    QString name;
    int width = 0;
    int height = 0;
};

// QVariant::fromValue needs these declarations to store the rows.
Q_DECLARE_METATYPE(Preset)
Q_DECLARE_METATYPE(VrPreset)
Q_DECLARE_METATYPE(Resolution)
Q_DECLARE_METATYPE(ScreenMode)
Q_DECLARE_METATYPE(VrDevice)
