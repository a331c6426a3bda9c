#include "school/stored/lists/NetTableDor_Grade.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/lists/TableDor_Grade.h"

namespace qv {

namespace {

// The built-in labels, by origin (1 to 3).
const std::initializer_list<const char16_t*> cLibellesGrades = {u"PEGC", u"AGREGE", u"AE"};

}  // namespace

void TNetGradeKRTAvant1600::ConvertirNetEnXi(const TypeNetGradeKRTAvant1600& ANet, TypeGrade& AXi, TRef<IErreur>& AErreur,
                                            Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = static_cast<TypeOrigineCreationGrade>(RangDeLibelle(AXi.Libelle, cLibellesGrades));
}

// The three built-in grades (PEGC, AGREGE, AE): each is the article of its origin,
// else the one of its label, else (not on a read-only base) a new one created through the
// list's service; one found by its label or created takes the row's origin (not on a read-only
// base). A failure is journalled.
void TGestionnaireArticlesInitiauxGrade::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiGrade* Table = BaseXiDor().Table<TXiGrade>();
  if (!Table) return;
  Integer Rang = 0;
  for (const char16_t* Libelle : cLibellesGrades) {
    const auto Origine = static_cast<TypeOrigineCreationGrade>(++Rang);
    TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); },
        [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeGrade::Libelle, String(Libelle)); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerGrade(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxGrade");
  }
}

QV_INSTANCIATEUR_NET_DOR(GRADE, &TInstanciateurGrade::Instancier)

}  // namespace qv
