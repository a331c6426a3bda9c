// The last pass over a finished PDF report, which Qt's PDF writer cannot do itself: the document
// information's producer and author set to "Quorvale" and, for a file the reader may not change,
// AES-256 encryption (revision 6) with an empty user password, so that it opens without one, and
// an owner password of 10 digits and capitals drawn from the kernel's random source, used for
// that file only and never kept. Such a file may be printed only when asked (at full quality);
// changing, copying, forms, assembly and annotations are refused. Extraction for accessibility is
// asked refused too, but libqpdf writes it allowed with 256-bit keys, as PDF 2.0 has readers
// ignore that bit.
//
// The file, read whole without following a link, is rewritten through libqpdf into a new file
// beside it (same folder, so the same file system; the former file's access mode), forced to disk
// and renamed over its name only once whole (EcrireFichierAtomique): a pass that fails leaves the
// former file as it was and no temporary behind. Qt-free, so that the command's code reaches it
// without Qt's headers.
#pragma once

#include <string>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_EXCEPTION(EExceptionProtectionPDF, Exception)

QV_RESOURCESTRING(SProtectionPDFImpossible, u"Le fichier PDF %s ne peut être finalisé : %s")

inline constexpr char16_t CAuteurPDF[] = u"Quorvale";
// The largest PDF file the pass reads.
inline constexpr long long CTailleMaxPDF = 1LL << 30;

// Rewrites the PDF file AFichier (a regular file, not a link, of at most CTailleMaxPDF bytes)
// with producer and author "Quorvale"; unless AModifiable, encrypted as above, printing allowed
// only with AImprimable. Raises EExceptionProtectionPDF, the former file left, when the file
// cannot be read as a PDF or the new one cannot be written.
void ProtegerFichierPDF(const String& AFichier, bool AImprimable, bool AModifiable = false);

// A fresh owner password: 10 characters among the digits and the capital letters, each drawn
// evenly from the kernel's cryptographic source (getrandom).
std::string TirerMotDePasseProprietairePDF();

}  // namespace qv
