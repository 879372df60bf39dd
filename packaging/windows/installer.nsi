; The Windows installer: per machine, into Program Files, a shortcut with the
; program's Chinese name in the Start menu and on the desktop, an uninstaller
; registered with Windows, texts in Traditional Chinese (English on an English
; Windows). "setup.exe /S" installs silently, "uninstall.exe /S" removes it
; silently. An older installation is removed by its own uninstaller first, so
; nothing of it is left behind but the users' settings.
;
; scripts/windows/package.sh defines VERSION, SOURCE (the deployed folder),
; ICON, OUTFILE, FILES and UNFILES (the lists of files to install and remove,
; made from the deployed folder).
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define APP_KEY "Tarnby"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_KEY}"
!define SHORTCUT_NAME "加法計算示例"
!define PUBLISHER "Tarnby"

Name "${SHORTCUT_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tarnby"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tarnby ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1028 "ProductName" "${SHORTCUT_NAME}"
VIAddVersionKey /LANG=1028 "FileDescription" "${SHORTCUT_NAME} ${VERSION}"
VIAddVersionKey /LANG=1028 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1028 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1028 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1028 "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarnby.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used when Windows' own is neither.
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "English"
LangString RemovingOlder ${LANG_TRADCHINESE} "正在移除舊版本……"
LangString RemovingOlder ${LANG_ENGLISH} "Removing the older version..."
LangString OlderNotRemoved ${LANG_TRADCHINESE} "無法移除舊版本，安裝已停止。"
LangString OlderNotRemoved ${LANG_ENGLISH} "The older version could not be removed; the installation has stopped."
LangString Comment ${LANG_TRADCHINESE} "直式加法和減法的課堂示範"
LangString Comment ${LANG_ENGLISH} "Column addition and subtraction, shown step by step"

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "Tarnby"
  ; An earlier installation goes first, by its own uninstaller (waited for in
  ; place), so files the new version no longer has do not stay behind.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    DetailPrint "$(RemovingOlder)"
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S /upgrade _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
      MessageBox MB_ICONSTOP "$(OlderNotRemoved)" /SD IDOK
      Abort
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${SHORTCUT_NAME}.lnk" "$INSTDIR\tarnby.exe" "" "$INSTDIR\tarnby.exe" 0 \
    SW_SHOWNORMAL "" "$(Comment)"
  CreateShortcut "$DESKTOP\${SHORTCUT_NAME}.lnk" "$INSTDIR\tarnby.exe" "" "$INSTDIR\tarnby.exe" 0 \
    SW_SHOWNORMAL "" "$(Comment)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${SHORTCUT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnby.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $2 $3 $4
  IntFmt $2 "0x%08X" $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $2
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"
  Delete "$DESKTOP\${SHORTCUT_NAME}.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The settings of the user who removes it (language, window place), kept
  ; when a newer version is being installed.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/upgrade" $1
  ${If} ${Errors}
    DeleteRegKey HKCU "Software\Tarnby"
  ${EndIf}
SectionEnd
