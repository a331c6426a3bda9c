/*
 * Cuts delimited text into columns and hands each data line to an import correspondence. The
 * constructor refuses a text with too many columns; InitialiserSource then rewinds and skips the
 * header, and the caller alternates ProchainTupleImport and ImporterTuple until the former returns
 * false. The methods share one reader cursor, which InitialiserCorrespondance and
 * CopierLignesIgnorees also move, so InitialiserSource has to run after them and before an import.
 * The clipboard source adds only a memory stream holding its text.
 */
#include "imports/engine/ImportExportTxt.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Format.h"

namespace qv {

TStringDynArray DecouperColonnes(StringView ALigne, WideChar ASeparateur, Integer AMax, StringView ANomFichier,
                                 Integer ANumeroLigne) {
  TStringDynArray Colonnes;
  if (ALigne.empty()) return Colonnes;
  const auto Ajouter = [&](String AColonne) {
    // Tested before the push, so a line of exactly AMax columns passes and the next column raises.
    if (static_cast<Integer>(Colonnes.size()) >= AMax)
      throw EExceptionLectureTexte(
          Format(u"Le fichier \"%s\", ligne %d : plus de %d colonnes.", {ANomFichier, ANumeroLigne, AMax}));
    Colonnes.push_back(std::move(AColonne));
  };
  size_t P = 0;
  const size_t N = ALigne.size();
  // With a comma as separator, a,"b""c"d, gives four columns: a, then b"c, then d (the text after
  // the closing quote), then an empty one for the final comma.
  for (;;) {
    String Colonne;
    if (P < N && ALigne[P] == u'"') {
      ++P;
      Boolean Fermee = false;
      while (P < N) {
        if (ALigne[P] == u'"') {
          if (P + 1 < N && ALigne[P + 1] == u'"') {
            Colonne += u'"';
            P += 2;
            continue;
          }
          ++P;
          Fermee = true;
          break;
        }
        Colonne += ALigne[P++];
      }
      Ajouter(std::move(Colonne));
      if (!Fermee || P >= N) return Colonnes;
      if (ALigne[P] != ASeparateur) {
        // What follows the closing quote, up to the next separator, is one more column.
        const size_t Fin = std::min(ALigne.find(ASeparateur, P), N);
        Ajouter(String(ALigne.substr(P, Fin - P)));
        P = Fin;
        if (P >= N) return Colonnes;
      }
    } else {
      const size_t Fin = std::min(ALigne.find(ASeparateur, P), N);
      Ajouter(String(ALigne.substr(P, Fin - P)));
      P = Fin;
      if (P >= N) return Colonnes;
    }
    ++P;  // the separator
    if (P == N) {
      Ajouter(String());
      return Colonnes;
    }
  }
}

TSourceImportTxt::TSourceImportTxt(TStream& AStream, WideChar ASeparateurChamps, Integer ANbLignesIgnorees,
                                   TOptionsFormatImportExport* AOptionsFormat, const TEncoding* AEncodingSiPasBOM,
                                   String ANomFichier, TBornesLectureTexte ABornes)
    : TSourceImport(AOptionsFormat),
      FReader(AStream, AEncodingSiPasBOM, std::move(ANomFichier), ABornes),
      FSeparateurChamps(ASeparateurChamps) {
  const Integer NbLignes = FReader.GetNbLignes();
  // Keeps one line as data: with 3 lines and 5 to skip, 2 are skipped. An empty text gives min(5,
  // -1), raised to 0.
  FNbLignesIgnorees = std::max(0, std::min(ANbLignesIgnorees, NbLignes - 1));
  // A line of more columns than the bound refuses the whole text before any use.
  for (Integer I = 0; I < NbLignes; ++I) Colonnes(FReader.Ligne(I), I + 1);
}

TStringDynArray TSourceImportTxt::Colonnes(StringView ALigne, Integer ANumeroLigne) const {
  return DecouperColonnes(ALigne, FSeparateurChamps, FReader.Bornes().FNbColonnesMax, FReader.NomFichier(), ANumeroLigne);
}

void TSourceImportTxt::InitialiserSource() {
  if (FOptionsFormat) TChampImportExport::SetLocaleMode(FLCID, FOptionsFormat->FConventions);
  FReader.Rembobiner();
  if (FProgression) {
    FProgression->SetMaximum(FReader.GetNbLignes());
    FProgression->Reinitialiser();
    FPositionMontree = 0;
  }
  for (Integer I = 0; I < FNbLignesIgnorees; ++I) FReader.ReadLine();
  FCompteur = 0;
}

Boolean TSourceImportTxt::ProchainTupleImport() {
  // The limit is a position counted from 0, so FNombreTuple = 9 lets ten tuples through.
  if (FNombreTuple != -1 && FNombreTuple < FCompteur) return false;
  FReader.GetNbLignes();
  return !FReader.Eof();
}

void TSourceImportTxt::ImporterTuple(TCorrespondanceImport& ACorresp) {
  if (!ProchainTupleImport()) throw EExceptionImportExport(u"Import demandé après fin des données");
  // Done in a destructor so that the progress and the counter also advance when cutting the line
  // or notifying a value throws; otherwise the count would lag behind the cursor.
  struct TCloture {
    TSourceImportTxt& S;
    ~TCloture() {
      FixerPositionProgression(S.FProgression, S.FPositionMontree, S.FReader.Curseur());
      ++S.FCompteur;
    }
  } Cloture{*this};
  // Taken before ReadLine moves the cursor, and counted from 1 for the error message.
  const Integer Numero = FReader.Curseur() + 1;
  const TStringDynArray Valeurs = Colonnes(FReader.ReadLine(), Numero);
  // The correspondence sets the number of values: with 5 source columns, a line of 3 gives two
  // empty texts, and columns past the fifth are ignored.
  for (Integer I = 0; I < ACorresp.NbChampsSources(); ++I) {
    String Texte = I < static_cast<Integer>(Valeurs.size()) ? Valeurs[static_cast<size_t>(I)] : String();
    ACorresp.NotifierDonneeImport(GetChampSource(I), *FOptionsFormat, Texte);
  }
}

void TSourceImportTxt::InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) {
  FReader.Rembobiner();
  for (Integer I = 0; I < FNbLignesIgnorees; ++I) FReader.ReadLine();
  // The first data line alone decides how many columns exist. Without one, or when it is empty,
  // the correspondence and the column names stay as they were.
  if (!ProchainTupleImport()) return;
  const Integer Numero = FReader.Curseur() + 1;
  const TStringDynArray Valeurs = Colonnes(FReader.ReadLine(), Numero);
  if (Valeurs.empty()) return;
  if (ACorresp)
    ACorresp->Vider();
  else
    ACorresp = std::make_unique<TCorrespondanceImport>(true);
  FChampSource.Initialiser();
  for (size_t K = 1; K <= Valeurs.size(); ++K) {
    FChampSource.Ajouter(IntToStr(K));
    ACorresp->Associer(IntToStr(K), nullptr);
  }
}

TStringDynArray TSourceImportTxt::GetEntreeCourante() {
  const Integer C = FReader.Curseur();
  if (C < 0 || C >= FReader.GetNbLignes()) return {};
  return Colonnes(FReader.Ligne(C), C + 1);
}

void TSourceImportTxt::CopierLignesIgnorees(TypeListeString& ADest) {
  FReader.Rembobiner();
  for (Integer I = 0; I < FNbLignesIgnorees; ++I) ADest.Ajouter(FReader.ReadLine());
}

detail::TTexteEnMemoire::TTexteEnMemoire(StringView ATexte) {
  if (!ATexte.empty()) {
    const TBytes Octets = TEncoding::Unicode().GetBytes(ATexte);
    FMemory.Write(Octets.data(), static_cast<Int64>(Octets.size()));
  }
  // Writing leaves the position at the end; the reader has to start from the first byte.
  FMemory.SetPosition(0);
}

// The memory base comes first in the class's base list because the TSourceImportTxt constructor
// already reads the stream.
TSourceImportClipboard::TSourceImportClipboard(StringView ATexte, WideChar ASeparateurChamps, Integer ANbLignesIgnorees,
                                               TOptionsFormatImportExport* AOptionsFormat, TBornesLectureTexte ABornes)
    : detail::TTexteEnMemoire(ATexte),
      TSourceImportTxt(FMemory, ASeparateurChamps, ANbLignesIgnorees, AOptionsFormat, &TEncoding::Unicode(), u"presse-papiers",
                       ABornes) {}

}  // namespace qv
