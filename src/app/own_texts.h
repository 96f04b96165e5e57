#pragma once
// The program's own texts: what the design's string table lacks (notes beside
// fields, new buttons, notices, accessible names, button letters). Kept in
// one table beside the string table, in English and French, keyed outside
// the string table's ids; the third language reads the English text.

#include <string>

// Grouped by what they serve, each group in its own range so that a group
// can grow without renumbering another.
enum class OwnTextId : int {
    // Start-up and the program's files.
    kFilesFirst = 20000,
    // On the welcome page, in place of the vendor's address, followed by the
    // folders searched, one a line.
    kNoCatalog = kFilesFirst + 1,
    // A second copy started on the same data folder; %1: the folder.
    kAlreadyRunning,

    // What an edit refuses as it is typed or pasted.
    kTypingFirst = 21000,
    kTypingRefusedCharacter, // %1: the character
    kCardGroupMissing,       // %1: the group's number
    kCardNumberTooLong,      // %1: how many digits the groups from here hold
    kCardNumberUnlikely,     // the Luhn check fails
    kAmountNotANumber,       // %1: the text
    kAmountAmbiguous,        // %1: the text
    kAmountTwoSeparators,    // %1: the text
    kAmountGrouping,         // %1: the text
    kAmountTooManyDecimals,  // %1: the text
    kAmountOutOfRange,       // %1: the text
    kSaveAmountUnreadable,   // %1: the other-product line

    // Names and descriptions for assistive technology, button letters.
    kAccessFirst = 22000,
    // Names of the address page's edits.
    kNameForename,
    kNameName,
    kNameCompany,
    kNameAddress1,
    kNameAddress2,
    kNameZipCode,
    kNameCity,
    kNameState,
    kNameCountry,
    kNameEmail,
    kNamePhone,
    kNameFax,
    // Names of the order and registration pages' controls; "%1" is the line.
    kNameQuantity,
    kNameProduct,
    kNameOtherProduct,
    kNameOtherAmount,
    kNameCardGroup,
    kNameExpiryMonth,
    kNameExpiryYear,
    kNameSerial,
    kNameComments,
    // The e-mail page's text and the pictures; "%1" is the step.
    kNameEmailText,
    kNameStepPicture,
    kNameBanner,
    // Button letters (Alt+letter), one character each.
    kLetterQuit,
    kLetterContinue,
    kLetterCancel,
    kLetterOrder,
    kLetterRegister,
    kLetterSave,

    // Handing the e-mail text to the mail program or a file.
    kHandOffFirst = 23000,
    // The e-mail page's two buttons and their letters.
    kOpenInMail,
    kSaveToFile,
    kLetterOpenInMail,
    kLetterSaveToFile,
    // The tip of the disabled mail button when the catalogue has no address.
    kNoVendorAddress,
    // The text was too long for the mail link: the message opens without it.
    kPasteIntoMail,
    // The desktop opened no mail program.
    kMailNotOpened,
    // The save dialog: its caption, the proposed name (%1: the date) and the
    // kind of file.
    kSaveCaption,
    kSaveFileName,
    kSaveFilter,
    // The file could not be written; the reason follows on its own line.
    kSaveFailed,
    // Quit while the text would go with the clipboard, and its answers.
    kQuitLosesText,
    kQuitGoBack,
    kQuitAnyway,
};

// The text in a language (0 English, 1 French, anything else English),
// Windows-1252; empty for an id the table lacks.
std::string OwnText(OwnTextId id, int language);

// The same in the form's current language.
std::string OwnText(OwnTextId id);
