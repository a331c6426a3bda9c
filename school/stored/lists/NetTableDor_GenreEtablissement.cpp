/*
 * Finds or creates the built-in kinds of establishment and deduces the origin of records from one
 * older layout. The ordered label list drives both: a label's rank is its origin, and an origin
 * gives back its label. The blank kind is handled in the system pass because it becomes the
 * table's default; the other two belong to the predefined pass.
 */
#include "school/stored/lists/NetTableDor_GenreEtablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"

namespace qv {

namespace {

// The built-in labels, by origin (1 to 3): the blank kind's is empty.
const std::initializer_list<const char16_t*> cLibellesGenres = {u"", u"COLLEGE", u"LYCEE"};

String LibelleGenre(TypeOrigineCreationGenreEtablissement AOrigine) {
  // Origins start at 1 and the list at 0: origin 2 reads index 1, "COLLEGE". An origin outside 1
  // to 3 would read outside the list.
  return String(*(cLibellesGenres.begin() + (static_cast<Integer>(AOrigine) - 1)));
}

}  // namespace

void TNetGenreEtablissementKRTAvant1600::ConvertirNetEnXi(const TypeNetGenreEtablissementKRTAvant1600& ANet,
                                                         TypeGenreEtablissement& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The rank is cast straight to the origin, so reordering the list would change the origins of
  // converted records.
  AXi.OrigineCreation = static_cast<TypeOrigineCreationGenreEtablissement>(RangDeLibelle(AXi.Libelle, cLibellesGenres));
}

// Searches by origin, then by label, then creates through the services, which receive the label
// alone. Returns 0 when the base has no such table.
Cardinal TGestionnaireArticlesInitiauxGenreEtablissement::TrouverOuCreerGenre(TypeOrigineCreationGenreEtablissement AOrigine,
                                                                             bool ALectureSeule) {
  TXiGenreEtablissement* Table = BaseXiDor().Table<TXiGenreEtablissement>();
  if (!Table) return 0;
  const String Libelle = LibelleGenre(AOrigine);
  return TrouverOuCreer(
      *Table, AOrigine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, AOrigine); },
      [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeGenreEtablissement::Libelle, Libelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerGenreEtablissement(B, Libelle); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxGenreEtablissement");
}

void TGestionnaireArticlesInitiauxGenreEtablissement::InitialiserArticlesSysteme(bool ALectureSeule) {
  const Cardinal Vide = TrouverOuCreerGenre(OCGE_Vide, ALectureSeule);
  // The table is fetched again and tested, since the call above also returns 0 when it is absent.
  if (TXiGenreEtablissement* Table = BaseXiDor().Table<TXiGenreEtablissement>()) Table->SetNumeroGenreParDefaut(Vide);
}

void TGestionnaireArticlesInitiauxGenreEtablissement::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TrouverOuCreerGenre(OCGE_Pre_College, ALectureSeule);
  TrouverOuCreerGenre(OCGE_Pre_Lycee, ALectureSeule);
}

QV_INSTANCIATEUR_NET_DOR(GENREETABLISSEMENT, &TInstanciateurGenreEtablissement::Instancier)

}  // namespace qv
