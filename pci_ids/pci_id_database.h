#pragma once

#include <cstddef>
#include <unordered_map>

/// Both subsystem ids are 0 in a chip's own row.
struct PciIdKey
{
    constexpr PciIdKey(int vendorId, int deviceId, int subVendorId, int subDeviceId)
        : vendorId(vendorId), deviceId(deviceId), subVendorId(subVendorId), subDeviceId(subDeviceId)
    {}

    bool operator==(const PciIdKey &other) const;

    int vendorId;
    int deviceId;
    int subVendorId;
    int subDeviceId;
};

struct PciIdKeyHash
{
    std::size_t operator()(const PciIdKey &key) const noexcept;
};

/// The names of PCI vendors, and of the chips and boards of the makers of graphics chips.
///
/// A lookup returns printable ASCII that lives as long as the program. It is empty, never null,
/// when the ids are unknown.
class PciIdDatabase
{
public:
    PciIdDatabase();

    /// The short name of a chip's or a board's maker.
    const char *vendorName(int vendorId) const;
    /// The chip's name.
    const char *deviceName(int vendorId, int deviceId) const;
    /// The board's name. An unknown board does not fall back to its chip.
    const char *deviceName(int vendorId, int deviceId, int subVendorId, int subDeviceId) const;

private:
    std::unordered_map<int, const char *> vendors;
    std::unordered_map<PciIdKey, const char *, PciIdKeyHash> devices;
};
