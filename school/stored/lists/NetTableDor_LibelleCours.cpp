#include "school/stored/lists/NetTableDor_LibelleCours.h"

#include "core/base/ResourceString.h"
#include "school/stored/teaching/OriginesParLibelle.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_LibelleCours.h"

namespace qv {

QV_RESOURCESTRING(SLibelleCoursGeneral, u"Cours général")
QV_RESOURCESTRING(SLibelleCoursTD, u"Travaux dirigés")
QV_RESOURCESTRING(SLibelleCoursTP, u"Travaux pratiques")

TypeOrigineCreationLibelleCours OrigineDeLibelleCoursKRT(StringView ALibelle, Byte APays) {
  switch (APays) {
    case 1:
      return OrigineDeTexte(ALibelle, {{u"Attività generica", OCLC_Pre_General}, {u"Laboratorio", OCLC_Pre_TD},
                                       {u"Extracurriculare", OCLC_Pre_TP}},
                            OCLC_Utilisateur);
    case 5:
      return OrigineDeTexte(ALibelle, {{u"Allgemeinfächer", OCLC_Pre_General}, {u"Angeleitete Arbeiten", OCLC_Pre_TD},
                                       {u"Praktische Arbeiten", OCLC_Pre_TP}},
                            OCLC_Utilisateur);
    case 6:
      return OrigineDeTexte(ALibelle, {{u"General lesson", OCLC_Pre_General}, {u"Tutorial works", OCLC_Pre_TD},
                                       {u"Practical works", OCLC_Pre_TP}},
                            OCLC_Utilisateur);
    default:
      return OrigineDeTexte(ALibelle, {{u"Cours général", OCLC_Pre_General}, {u"Travaux dirigés", OCLC_Pre_TD},
                                       {u"Travaux pratiques", OCLC_Pre_TP}},
                            OCLC_Utilisateur);
  }
}

void TNetLibelleCoursKRTAvantDorvan::ConvertirNetEnXi(const TypeNetLibelleCoursKRTAvantDorvan& ANet,
                                                      TypeLibelleCours& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineDeLibelleCoursKRT(AXi.Libelle, GetPaysCourant());
}

// The general course, tutorial and practical work labels: each the label of its origin, else the
// one of its text, else (not on a read-only base) one created through the conversion services.
// One found by its text or created takes the row's origin, never on a read-only base.
void TGestionnaireArticlesInitiauxLibelleCours::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiLibelleCours* Table = BaseXiDor().Table<TXiLibelleCours>();
  if (!Table) return;
  const std::pair<TypeOrigineCreationLibelleCours, String> Lignes[] = {{OCLC_Pre_General, Texte(SLibelleCoursGeneral)},
                                                                       {OCLC_Pre_TD, Texte(SLibelleCoursTD)},
                                                                       {OCLC_Pre_TP, Texte(SLibelleCoursTP)}};
  for (const auto& Ligne : Lignes) {
    const auto Origine = Ligne.first;
    const String& Libelle = Ligne.second;
    TypeLibelleCours Cle{};
    Cle.Libelle = Libelle;
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerLibelleCours(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxLibelleCours");
  }
}

QV_INSTANCIATEUR_NET_DOR(LIBELLECOURS, &TInstanciateurLibelleCours::Instancier)

}  // namespace qv
