# Sourced by the packaging tests: the files an install under /usr must hold,
# relative to the root. APP_ID is set by the caller.
installed_files=(
    usr/bin/vellora-manager
    usr/bin/vellora-reg
    "usr/share/applications/$APP_ID.desktop"
    "usr/share/metainfo/$APP_ID.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
    usr/share/man/man1/vellora-manager.1.gz
    usr/share/man/man1/vellora-reg.1.gz
    usr/share/doc/vellora-manager/copyright
    usr/share/doc/vellora-manager/changelog.gz
    usr/share/vellora-manager/help/index.html
    usr/share/vellora-manager/help/images/main-window.png
)
for language in de fr es ru zh_CN ja; do
    installed_files+=("usr/share/vellora-manager/translations/vellora_manager_$language.qm"
                      "usr/share/vellora-manager/help/$language/index.html")
done
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    installed_files+=("usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done
