// Qt's own dialogs speak the interface's language: without its translations a
// Chinese program opens English file, print and message dialogs.
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString CancelCaption()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtTranslations, QtsOwnButtonsSpeakTraditionalChineseAndALanguageWithoutThemStaysEnglish)
{
    QCoreApplication& app = *QCoreApplication::instance();
    const QString english = CancelCaption();
    ASSERT_EQ(english, QStringLiteral("Cancel"));

    EXPECT_FALSE(platform::InstallQtTranslations(app, QLocale(QLocale::Swahili, QLocale::Kenya)));
    EXPECT_EQ(CancelCaption(), english);

    ASSERT_TRUE(platform::InstallQtTranslations(
        app, QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)))
        << "Debian's qt6-translations-l10n is one of the program's dependencies";
    EXPECT_EQ(CancelCaption(), QString::fromUtf8("取消"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QString::fromUtf8("另存新檔"));

    // The other tests see Qt as it was.
    qDeleteAll(app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    EXPECT_EQ(CancelCaption(), english);
}

}  // namespace
