/*
 * Vendor names as they are shown, and the PCI vendor ids that hardware is recognised by.
 */
#pragma once

#include <QString>

inline const QString VENDOR_AMD = QStringLiteral("AMD");
inline const QString VENDOR_HTC = QStringLiteral("HTC");
inline const QString VENDOR_INTEL = QStringLiteral("Intel");
inline const QString VENDOR_NVIDIA = QStringLiteral("NVIDIA");
inline const QString VENDOR_OCULUS = QStringLiteral("Oculus VR");
inline const QString VENDOR_VALVE = QStringLiteral("Valve");

constexpr int PCI_VENDOR_AMD = 0x1002;
constexpr int PCI_VENDOR_AMD_PROCESSORS = 0x1022;
constexpr int PCI_VENDOR_INTEL = 0x8086;
constexpr int PCI_VENDOR_NVIDIA = 0x10de;

/* AMD's hardware carries either of two ids, so comparing with PCI_VENDOR_AMD alone would miss
   0x1022. */
constexpr bool is_amd_vendor(int pci_vendor_id)
{
    return pci_vendor_id == PCI_VENDOR_AMD || pci_vendor_id == PCI_VENDOR_AMD_PROCESSORS;
}
