/*
 * Reads the old grade layout that has no origin and makes sure the three built-in grades exist.
 * Both jobs use the same list of labels, where a label's position gives its origin, so reordering
 * the list would change the origins read and created.
 */
#include "school/stored/people/NetTableDor_Grade.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/OrigineCreation.h"
#include "school/tables/core/TableDor_Grade.h"

namespace qv {

namespace {

// The built-in labels, by origin (1 to 3).
const std::initializer_list<const char16_t*> cLibellesGrades = {u"PEGC", u"AGREGE", u"AE"};

}  // namespace

void TNetGradeKRTAvant1600::ConvertirNetEnXi(const TypeNetGradeKRTAvant1600& ANet, TypeGrade& AXi, TRef<IErreur>&,
                                            Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.Libelle, AXi.Libelle);
  // The label must be converted first, since it is what the rank is searched from: "AGREGE",
  // second in the list, gives origin 2.
  AXi.OrigineCreation = static_cast<TypeOrigineCreationGrade>(RangDeLibelle(AXi.Libelle, cLibellesGrades));
}

void TGestionnaireArticlesInitiauxGrade::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiGrade* Table = BaseXiDor().Table<TXiGrade>();
  if (!Table) return;
  Integer Rang = 0;
  for (const char16_t* Libelle : cLibellesGrades) {
    // Incremented before use, so the first label gets 1: PEGC 1, AGREGE 2, AE 3.
    const auto Origine = static_cast<TypeOrigineCreationGrade>(++Rang);
    TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); },
        [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeGrade::Libelle, String(Libelle)); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerGrade(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxGrade");
  }
}

TNetXi* TInstanciateurGrade::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Without an in-memory base there is nothing to fill, so only the table is declared.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiGrade::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxGrade>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(GRADE, &TInstanciateurGrade::Instancier)

}  // namespace qv
