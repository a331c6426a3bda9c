// The text sources of imports: a delimited text over a stream (a file the caller opened), its
// header lines skipped, each line cut into columns named "1", "2", ... by a separator; and the
// same over a text its creator hands over (the clipboard's, or the standard input's).
//
// Cutting a line: the separator alone cuts; a column that starts with a double quote runs to the
// next quote that is not doubled (two quotes inside stand for one, the quotes are removed); a
// quote left open takes the rest of the line; what follows a closing quote up to the next
// separator is one more column; a separator at the very end adds an empty last column; an empty
// line has no column. A text with a line of more columns than the bound is refused whole.
#pragma once

#include <memory>

#include "imports/engine/ImportExportGenerique.h"
#include "imports/engine/StreamReader.h"

namespace qv {

// The columns of one line, at most AMax (more raise EExceptionLectureTexte naming the file and
// the line ANumeroLigne).
TStringDynArray DecouperColonnes(StringView ALigne, WideChar ASeparateur, Integer AMax = 1024, StringView ANomFichier = {},
                                 Integer ANumeroLigne = 0);

class TSourceImportTxt : public TSourceImport {
 public:
  // Reads the stream's lines (which may refuse it); at least the last line is read as data.
  TSourceImportTxt(TStream& AStream, WideChar ASeparateurChamps, Integer ANbLignesIgnorees,
                   TOptionsFormatImportExport* AOptionsFormat, const TEncoding* AEncodingSiPasBOM, String ANomFichier = {},
                   TBornesLectureTexte ABornes = {});

  void InitialiserSource() override;
  Boolean ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport& ACorresp) override;
  void InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) override;
  TStringDynArray GetEntreeCourante() override;
  Integer GetNumeroEntreeCourante() const override { return FReader.Curseur(); }

  // The header lines, after a rewind.
  void CopierLignesIgnorees(TypeListeString& ADest);
  Integer GetNbLignes() { return FReader.GetNbLignes(); }
  Integer NbLignesIgnorees() const { return FNbLignesIgnorees; }
  TTextStreamReader& Reader() { return FReader; }

  // The highest tuple position allowed, -1 for no limit.
  Integer FNombreTuple = -1;
  // The locale whose conventions InitialiserSource gives the format options (the user's
  // default).
  Cardinal FLCID = 0x400;

 private:
  TStringDynArray Colonnes(StringView ALigne, Integer ANumeroLigne) const;

  TTextStreamReader FReader;
  WideChar FSeparateurChamps;
  Integer FCompteur = 0;
  Integer FNbLignesIgnorees;
  Integer FPositionMontree = 0;
};

namespace detail {
// The text in memory, built before the source that reads it.
struct TTexteEnMemoire {
  explicit TTexteEnMemoire(StringView ATexte);
  TMemoryStream FMemory;
};
}  // namespace detail

// A text handed over whole (Qt's clipboard in the dialog, the standard input in the command):
// its UTF-16 units, without byte-order mark, read as UTF-16 little-endian.
class TSourceImportClipboard : private detail::TTexteEnMemoire, public TSourceImportTxt {
 public:
  TSourceImportClipboard(StringView ATexte, WideChar ASeparateurChamps, Integer ANbLignesIgnorees,
                         TOptionsFormatImportExport* AOptionsFormat, TBornesLectureTexte ABornes = {});
};

}  // namespace qv
