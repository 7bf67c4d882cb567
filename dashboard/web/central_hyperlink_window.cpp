/*
 * Builds the modal Hyperlink window over a frmHyperLink and runs the edit of a document's central
 * hyperlink. EditCentralHyperlink copies the document's link into the form, runs the window, and
 * copies the outputs back only after OK. The window keeps no state of its own: each edit or click
 * goes to the form, and the read-only box is refreshed from the form's computed link.
 */
#include "dashboard/web/central_hyperlink_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::web {
namespace {

using platform::FromQString;
using platform::ToQString;

// The buddy lets the label's & shortcut move focus to the box; the label has no parent until the
// layout takes it.
QLabel* BuddyLabel(const char* text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

bool EditCentralHyperlink(DashboardDocument& document, QWidget* parent) {
    CentralHyperlink& link = document.centralHyperlink;
    frmHyperLink form;
    form.mstrHyperLink = link.strTarget;
    form.mstrHyperLinkName = link.strName;
    form.mblnHyperLinkIsAbsolute = link.blnAbsolute != platform::kFalse;
    form.mstrPathForRelativeCalculation = platform::FolderOfPath(document.strFilePath);
    {
        // The window is destroyed at the closing brace, before the outputs are read; exec blocks
        // until OK, Cancel or the close button ends it.
        HyperlinkWindow window(form, parent);
        window.exec();
    }
    // Cancel leaves the document as it was, since only Ok clears the form's cancel flag.
    if (form.mblnCancel) return false;
    link.strTarget = form.mstrHyperLink;
    link.strName = form.mstrHyperLinkName;
    link.blnAbsolute = form.mblnHyperLinkIsAbsolute ? platform::kTrue : platform::kFalse;
    // The note is shown only when both a target and a name were kept.
    if (!link.strTarget.empty() && !link.strName.empty()) {
        ShowMsgBox(
            "The hyperlink name will appear as a 'tooltip' in the web page. The central text "
            "will not be changed.",
            platform::message_box::kInformation, "");
    }
    // Any OK marks the document changed, even when nothing was edited.
    document.blnModified = platform::kTrue;
    return true;
}

HyperlinkWindow::HyperlinkWindow(frmHyperLink& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), form_(form) {
    setModal(true);
    setWindowTitle("Hyperlink");
    // Load runs before the widgets are made, so each one starts from the filled fields.
    form_.Load();
    link_ = new QLineEdit(ToQString(form_.txtHyperlink));
    search_ = new QPushButton("Search for &File ...");
    name_ = new QLineEdit(ToQString(form_.txtNameHyperlink));
    relative_ = new QCheckBox("Store the hyperlink as relative, as follows:");
    relative_->setChecked(form_.chkRelative);
    useThis_ = new QLineEdit;
    useThis_->setReadOnly(true);
    useThis_->setToolTip(ToQString(form_.UseThisHyperLinkToolTip()));
    auto* note = new QLabel(
        "(If the chart has not yet been saved, then there will be no filename to generate a "
        "relative link; this will be done when it is saved.)");
    note->setWordWrap(true);
    ok_ = new QPushButton("OK");
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuddyLabel("Please enter the &hyperlink to use:", link_));
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(link_, 1);
    linkRow->addWidget(search_);
    layout->addLayout(linkRow);
    layout->addWidget(
        BuddyLabel("Please enter the &text to appear in place of the hyperlink (to "
                   "show the hyperlink, keep this blank):",
                   name_));
    layout->addWidget(name_);
    layout->addWidget(relative_);
    layout->addWidget(useThis_);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    resize(520, sizeHint().height());
    // Shows the link worked out by Load before any signal is connected.
    ShowLinkToUse();
    // textChanged fires for typed and code-set text alike, so every change of the box recomputes
    // the link and refreshes the read-only box.
    connect(link_, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.TypeHyperlink(FromQString(text));
        ShowLinkToUse();
    });
    // clicked fires only for the person's click, and passes the new ticked state.
    connect(relative_, &QCheckBox::clicked, this, [this](bool on) {
        form_.ClickRelative(on);
        ShowLinkToUse();
    });
    connect(search_, &QPushButton::clicked, this, [this] {
        form_.Search();
        // Search has already stored the file in the form; putting it in the box fires textChanged,
        // which refreshes the link to use. A cancelled search leaves the text as it was, so no
        // signal fires.
        link_->setText(ToQString(form_.txtHyperlink));
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The name box is not tracked while typing, so its text is copied into the form only here,
        // before Ok hands it to the outputs.
        form_.txtNameHyperlink = FromQString(name_->text());
        form_.Ok();
        accept();
    });
    // Rejecting leaves mblnCancel true, as Load set it.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void HyperlinkWindow::ShowLinkToUse() { useThis_->setText(ToQString(form_.txtUseThisHyperLink)); }

}  // namespace dashboard::web
