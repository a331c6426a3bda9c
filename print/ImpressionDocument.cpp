/*
 * Groups the numbered pages of a report into named documents and keeps a second, single document
 * with every page filed. Each page set stays sorted by number, which its binary searches rely on.
 * Filing a page also maintains the first and last page of the range to output.
 */
#include "print/ImpressionDocument.h"

#include <algorithm>

#include "core/base/Chaines.h"

namespace qv {

bool TypeEnsemblePages::Ajouter(const TPage& APage) {
  auto Position = std::lower_bound(FItems.begin(), FItems.end(), APage.NumeroPage,
                                   [](const TPage& P, Integer N) { return P.NumeroPage < N; });
  if (Position != FItems.end() && Position->NumeroPage == APage.NumeroPage) return false;
  FItems.insert(Position, APage);
  return true;
}

bool TypeEnsemblePages::Contient(Integer ANumeroPage) const {
  // The search compares numbers alone, so the orientation given to the probe has no effect.
  return std::binary_search(FItems.begin(), FItems.end(), TPage{ANumeroPage, poPortrait},
                            [](const TPage& A, const TPage& B) { return A.NumeroPage < B.NumeroPage; });
}

bool TDocument::Add(const TDocument* ADocument) {
  if (!ADocument) return false;
  if (Nom.empty()) Nom = ADocument->Nom;
  for (const TPage& P : ADocument->FPages.Items()) FPages.Ajouter(P);
  return true;
}

String TDocument::NomEnAscii() const { return NomFichierValide(Nom); }

bool TListeDocuments::AjouterPage(const String& ANom, Integer ANumeroPage, TPrinterOrientation AOrientation) {
  if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
  String Nom(Trim(ANom));
  if (Nom.empty()) Nom = Texte(SDocumentSansNom);
  // All documents are checked before DocumentParNom may create one, so a refused page leaves no
  // empty document behind.
  for (const auto& D : FListeDocuments)
    if (D->Pages().Contient(ANumeroPage)) return false;
  TDocument& D = DocumentParNom(Nom);
  FDocumentUnique.AjouterPage(ANumeroPage, AOrientation);
  FNumeroDernierePage = std::max(FNumeroDernierePage, ANumeroPage);
  return D.AjouterPage(ANumeroPage, AOrientation);
}

void TListeDocuments::SetPremierePage(Integer AValue) {
  const Integer Total = NombrePagesTotal();
  if (AValue <= 0) AValue = 1;
  // Applied after the lower bound, so with no page filed the value ends at 0, not 1.
  if (AValue > Total) AValue = Total;
  FNumeroPremierePage = AValue;
  if (FNumeroPremierePage > FNumeroDernierePage) FNumeroDernierePage = FNumeroPremierePage;
}

void TListeDocuments::SetDernierePage(Integer AValue) {
  const Integer Total = NombrePagesTotal();
  if (AValue <= 0) AValue = 1;
  if (AValue > Total) AValue = Total;
  FNumeroDernierePage = AValue;
  // Moves the other end instead of refusing: a range of 5 to 10 given a last page of 3 becomes 3
  // to 3.
  if (FNumeroDernierePage < FNumeroPremierePage) FNumeroPremierePage = FNumeroDernierePage;
}

Integer TListeDocuments::NombrePagesTotal() const {
  Integer N = 0;
  for (const auto& D : FListeDocuments) N += D->Pages().Count();
  return N;
}

Integer TListeDocuments::NombrePagesDocumentCourant() const {
  return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages().Count();
}

TDocument* TListeDocuments::Document(Integer AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FListeDocuments[size_t(AIndex)].get() : nullptr;
}

TDocument& TListeDocuments::DocumentParNom(const String& ANom) {
  for (const auto& D : FListeDocuments)
    if (D->Nom == ANom) return *D;
  FListeDocuments.push_back(std::make_unique<TDocument>(ANom));
  return *FListeDocuments.back();
}

void TListeDocuments::Clear() {
  // Unlike ViderDocuments alone, this also empties the single document and the range, ready for a
  // new generation.
  ViderDocuments();
  FDocumentUnique.ViderPages();
  FNumeroPremierePage = 0;
  FNumeroDernierePage = 0;
}

}  // namespace qv
