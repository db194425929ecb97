import QtQuick 2.7

SettingList {
    implicitWidth: 146
}
