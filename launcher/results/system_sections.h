#pragma once

#include <QVariantMap>

class SystemInfo;

/// The keys of a result that describe the machine and what was sampled during the run.
QVariantMap systemSections(SystemInfo &system);
