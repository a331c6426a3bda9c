/*
 * Converts the stored orientation grid models and makes sure the built-in ones exist. Older
 * records take their origin from the label once the copy by name is done.
 * InitialiserArticlesPredefinis builds a model for each row of a constant table, then passes
 * TrouverOuCreer the searches by origin and by label and the way to create the model.
 */
#include "school/stored/assessment/NetTableDor_ModeleOrientation.h"

#include "core/base/ResourceString.h"
#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"

namespace qv {

QV_RESOURCESTRING(SModeleOrientationStandard, u"Standard")
QV_RESOURCESTRING(SModeleOrientationCSP, u"CSP")
QV_RESOURCESTRING(SModeleOrientationSecteur, u"Secteur")

namespace {

// An older model: the fields copied by name, the origin from the label.
template <class TLayout, class TNet>
void ConvertirModeleOrientationAncien(TLayout& ATable, const TNet& ANet, TypeModeleOrientation& AXi,
                                      TRef<IErreur>& AErreur, Integer AFlag) {
  // The test comes before the copy, so a deletion leaves AXi exactly as the caller passed it.
  if (AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.OrigineCreation = TXiModeleOrientation::OrigineDeLibelle(AXi.Libelle);
}

}  // namespace

QV_CONVERSIONS_ModeleOrientation
QV_COPIES_SANS_SUPPRESSION(TNetModeleOrientation, TypeNetModeleOrientation, TypeModeleOrientation)

void TGestionnaireArticlesInitiauxModeleOrientation::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiModeleOrientation* Table = BaseXiDor().Table<TXiModeleOrientation>();
  if (!Table) return;
  struct TLigne {
    TypeOrigineCreationModeleOrientation Origine;
    const TResourceString* Libelle;
    Cardinal Rangs[15];  // none for "Standard": the service's own
  };
  // Each filled rank row is indexed by column and holds 1 to 15 once each: for "CSP", column 0
  // takes rank 5 and column 10 takes rank 1. A new column means changing the array size, both rows
  // and the loop bound together.
  static constexpr TLigne Lignes[] = {
      {OCMO_Pre_Standard, &SModeleOrientationStandard, {}},
      {OCMO_Pre_CSP, &SModeleOrientationCSP, {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15}},
      {OCMO_Pre_Secteur, &SModeleOrientationSecteur, {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15}}};
  for (const TLigne& L : Lignes) {
    TypeModeleOrientation Modele;
    Table->InitialiserContenu(Modele);
    Modele.Libelle = L.Libelle->FTexte;
    Modele.OrigineCreation = L.Origine;
    for (Integer C = 0; C < 15; ++C) {
      const auto Colonne = static_cast<TypeColonneStatOrientationClasse>(C);
      // The "Standard" row's ranks are all zero, so copying them would wipe whatever ranks
      // InitialiserContenu set.
      if (L.Origine != OCMO_Pre_Standard) Modele.TabRangCol[Colonne] = L.Rangs[C];
      Modele.TabVisibleCol[Colonne] = true;
    }
    Modele.TabLargeurCol = cLargeursColonnesOrientationParDefaut;
    // The search key is a blank model holding the label alone, for the lookup in the label index.
    TypeModeleOrientation Cle{};
    Cle.Libelle = Modele.Libelle;
    TrouverOuCreer(
        *Table, L.Origine, [&] { return Table->NumeroDOrigine(L.Origine); },
        [&] { return Table->NumeroDeCle(Table->FIndexLibelle, Cle); },
        [&](IServicesConversionNet& S, TBaseXi* B) {
          return L.Origine == OCMO_Pre_Standard ? S.CreerModeleOrientation(B, Modele.Libelle)
                                                : S.CreerModeleOrientationSurModele(B, Modele);
        },
        true, ALectureSeule, u"TGestionnaireArticlesInitiauxModeleOrientation");
  }
}

QV_INSTANCIATEUR_NET_DOR(MODELEORIENTATION, &TInstanciateurModeleOrientation::Instancier)

}  // namespace qv
