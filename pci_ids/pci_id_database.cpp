/*
 * Looks up the names of PCI vendors and devices in tables compiled into the program. The
 * constructor loads the rows into two hashed maps, and the lookups only read them afterwards.
 */
#include "pci_ids/pci_id_database.h"

#include <iterator>

namespace {

constexpr std::pair<int, const char *> VENDOR_ROWS[] = {
#include "pci_ids/vendor_rows.inc"
};

constexpr std::pair<PciIdKey, const char *> DEVICE_ROWS[] = {
#include "pci_ids/device_rows.inc"
};

template<typename Map>
const char *nameIn(const Map &names, const typename Map::key_type &key)
{
    const auto row = names.find(key);
    // An unknown id yields an empty string, never null, so callers can use the result directly.
    return row == names.end() ? "" : row->second;
}

} // namespace

bool PciIdKey::operator==(const PciIdKey &other) const
{
    return vendorId == other.vendorId && deviceId == other.deviceId
           && subVendorId == other.subVendorId && subDeviceId == other.subDeviceId;
}

std::size_t PciIdKeyHash::operator()(const PciIdKey &key) const noexcept
{
    // Mixes the ids in order, so swapping two of them normally changes the hash; unsigned overflow
    // simply wraps.
    std::size_t hash = 17;
    for (const int id : {key.vendorId, key.deviceId, key.subVendorId, key.subDeviceId})
        hash = hash * 31 + static_cast<std::size_t>(id);
    return hash;
}

PciIdDatabase::PciIdDatabase()
    : vendors(std::begin(VENDOR_ROWS), std::end(VENDOR_ROWS), std::size(VENDOR_ROWS))
    , devices(std::begin(DEVICE_ROWS), std::end(DEVICE_ROWS), std::size(DEVICE_ROWS))
{}

const char *PciIdDatabase::vendorName(int vendorId) const
{
    return nameIn(vendors, vendorId);
}

const char *PciIdDatabase::deviceName(int vendorId, int deviceId) const
{
    // Finds only the row whose two subsystem ids are 0.
    return deviceName(vendorId, deviceId, 0, 0);
}

const char *PciIdDatabase::deviceName(int vendorId, int deviceId, int subVendorId,
                                      int subDeviceId) const
{
    return nameIn(devices, {vendorId, deviceId, subVendorId, subDeviceId});
}
