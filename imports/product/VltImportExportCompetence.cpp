#include "imports/product/VltImportExportCompetence.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/ServicePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SVueCompetencePalier, u"Palier")
QV_RESOURCESTRING(SVueCompetenceCode, u"Code compétence")
QV_RESOURCESTRING(SVueCompetenceLibelle, u"Libellé compétence")
QV_RESOURCESTRING(SVueCompetenceDomaine, u"Domaine d'une compétence")
QV_RESOURCESTRING(SVueCompetenceItem, u"Item d'un domaine")
QV_RESOURCESTRING(SVueCompetenceSousItem, u"Sous Item d'un item")


Boolean MemeLibelle(StringView A, StringView B) { return !ChainesDifferentesSansCasseNiAccents(A, B); }

// The last of the articles whose label matches; 0 when none.
template <class T>
Cardinal DernierDeLibelle(const T& ATable, const TCardinalDynArray& ANumeros, StringView ALibelle) {
  Cardinal Trouve = 0;
  for (const Cardinal N : ANumeros)
    if (MemeLibelle(ATable.Lire(N).Libelle, ALibelle)) Trouve = N;
  return Trouve;
}

// The record a creation through service I gives: its number when the call went through and the
// article exists.
template <class T, class I, class F>
Cardinal CreerParService(TGetterService<I> AGetter, F&& AAppel, Boolean& ACree) {
  ACree = false;
  Cardinal N = 0;
  if (!AppelGarde(AGetter, [&](I& S) { AAppel(S, N); })) return 0;
  const T* Table = TableCourante<T>();
  if (N == 0 || !Table || !Table->ArticleExiste(N)) return 0;
  ACree = true;
  return N;
}

// The link of the level to the competence, after the level's last link.
Cardinal CreerRelationPalierPilier(Cardinal APalier, Cardinal APilier) {
  const auto* Relations = TableCourante<TXiRelationPalierPilierDeCompetence>();
  if (!Relations) return 0;
  const Integer Ordre = Relations->GetProchainOrdreDansPalier(APalier);
  Boolean Cree = false;
  return CreerParService<TXiRelationPalierPilierDeCompetence>(
      &GetServiceRelationPalierPilierDeCompetence,
      [&](IServiceRelationPalierPilierDeCompetence& S, Cardinal& N) {
        S.Creer(APalier, APilier, false, false, false, String(), false, String(), String(), Ordre, N);
      },
      Cree);
}

}  // namespace

void TImportCompetenceBase::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FCompetenceEnSaisie = 0;
  FPalierEnSaisie = 0;
}

void TImportCompetenceBase::InitialiserImport(TCorrespondanceImport& ACorresp) { TImportVLT::InitialiserImport(ACorresp); }

Cardinal TImportCompetenceBase::TrouverOuCreerPalier(const String& ALibelle, Boolean& ACree) {
  ACree = false;
  TXiPalier* Paliers = TableCourante<TXiPalier>();
  if (ALibelle.empty() || !Paliers) return 0;
  if (const Cardinal N = Paliers->ChercherTexteSansCasseNiAccents(Paliers->FIndexLibelle, &TypePalier::Libelle, ALibelle))
    return N;
  const Integer Suivant = static_cast<Integer>(Paliers->CompteurIdent() + 1);
  return CreerParService<TXiPalier>(
      &GetServicePalier,
      [&](IServicePalier& S, Cardinal& N) { S.Creer(ALibelle, u"Palier" + IntToStr(Suivant), Suivant, String(), false, N); },
      ACree);
}

Cardinal TImportCompetenceBase::TrouverOuCreerPilier(const String& ALibelle, const String& ACode, Cardinal APalier,
                                                     Boolean& ACree) {
  ACree = false;
  TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  const auto* Relations = TableCourante<TXiRelationPalierPilierDeCompetence>();
  if (ALibelle.empty() || !Piliers || !Relations) return 0;
  const TCardinalDynArray Candidats =
      ACode.empty() ? Piliers->NumerosPiliersParOrdre()
                    : Piliers->ListeNumerosDeChamp(Piliers->FIndexCodeLibelle, &TypePilierDeCompetence::Code, ACode);
  Cardinal Pilier = 0;
  for (const Cardinal N : Candidats)
    if (MemeLibelle(Piliers->Lire(N).Libelle, ALibelle)) {
      Pilier = N;
      break;
    }
  if (Pilier != 0) {
    if (Relations->GetNumeroRelation(APalier, Pilier) == 0) CreerRelationPalierPilier(APalier, Pilier);
    return Pilier;
  }
  const Integer Suivant = static_cast<Integer>(Piliers->CompteurIdent() + 1);
  const String Code = ACode.empty() ? u"Pilier" + IntToStr(Suivant) : ACode;
  Pilier = CreerParService<TXiPilierDeCompetence>(
      &GetServicePilierDeCompetence,
      [&](IServicePilierDeCompetence& S, Cardinal& N) {
        S.Creer(ALibelle, ALibelle.substr(0, 5), Code, Suivant, OCPIL_Utilisateur, false, N);
      },
      ACree);
  if (Pilier != 0) CreerRelationPalierPilier(APalier, Pilier);
  return Pilier;
}

Cardinal TImportCompetenceBase::TrouverOuCreerDomaine(const String& ALibelle, Cardinal APalier, Cardinal APilier,
                                                      Boolean& ACree) {
  ACree = false;
  const auto* Domaines = TableCourante<TXiElementPilierDeCompetence>();
  if (ALibelle.empty() || !Domaines) return 0;
  if (const Cardinal N = DernierDeLibelle(*Domaines, Domaines->GetListeElementsDePilier(APilier, APalier), ALibelle)) return N;
  const Integer Ordre = Domaines->GetDernierOrdreElement(APilier, APalier) + 1;
  const String Code = Domaines->GetCodeReferenceParDefaut(APilier);
  return CreerParService<TXiElementPilierDeCompetence>(
      &GetServiceElementPilierDeCompetence,
      [&](IServiceElementPilierDeCompetence& S, Cardinal& N) { S.Creer(APilier, APalier, Ordre, ALibelle, Code, false, N); },
      ACree);
}

Cardinal TImportCompetenceBase::TrouverOuCreerItem(const String& ALibelle, Cardinal ADomaine, Boolean& ACree) {
  ACree = false;
  TXiCompetence* Items = TableCourante<TXiCompetence>();
  if (ALibelle.empty() || !Items) return 0;
  if (const Cardinal N = DernierDeLibelle(*Items, Items->GetListeCompetencesDElement(ADomaine), ALibelle)) return N;
  TypeCompetence Item;
  Items->InitialiserContenu(Item);
  Item.Libelle = ALibelle;
  Item.NumeroElementPilierDeCompetence = ADomaine;
  Item.Ordre = Items->GetDernierOrdreCompetence(ADomaine) + 1;
  Item.CodeReference = Items->GetCodeReferenceCompetenceParDefaut(ADomaine);
  Item.IdCompetence = TXiCompetence::GetIdCompetenceParDefaut();
  Item.DepuisXML = false;
  return CreerParService<TXiCompetence>(
      &GetServiceCompetence, [&](IServiceCompetence& S, Cardinal& N) { S.CreerSurModele(Item, N); }, ACree);
}

Cardinal TImportCompetenceBase::TrouverOuCreerSousItem(const String& ALibelle, Cardinal APalier, Cardinal AItem, Cardinal APilier,
                                                       Boolean& ACree) {
  ACree = false;
  TXiSousItem* SousItems = TableCourante<TXiSousItem>();
  const auto* Relations = TableCourante<TXiRelationPalierPilierDeCompetence>();
  const TXiPilierDeCompetence* Piliers = TableCourante<TXiPilierDeCompetence>();
  if (ALibelle.empty() || !SousItems || !Relations || !Piliers) return 0;
  if (const Cardinal N = DernierDeLibelle(*SousItems, SousItems->GetListeSousItemsDeCompetence(AItem), ALibelle)) return N;
  const Cardinal Relation = Relations->GetNumeroRelation(APalier, APilier);
  if (Relation == 0) return 0;
  TypeSousItem SousItem;
  SousItems->InitialiserContenu(SousItem);
  SousItem.NumeroCompetence = AItem;
  SousItem.Libelle = ALibelle;
  if (Piliers->EstPilierINFCOM(APilier))
    SousItem.Code = Format(u"%s.%d", {Piliers->Lire(APilier).Code, static_cast<Integer>(SousItems->CompteurIdent() + 1)});
  SousItem.Ordre = SousItems->GetDernierOrdreSousItem(AItem) + 1;
  SousItem.NumeroProfesseur = 0;
  SousItem.NumeroPersonnel = 0;
  SousItem.EstReferenceParBO = false;
  SousItem.IdSousItem = TXiCompetence::GetIdCompetenceParDefaut();
  SousItem.Optionnel = false;
  SousItem.DepuisXML = false;
  const Cardinal Cree = CreerParService<TXiSousItem>(
      &GetServiceSousItem, [&](IServiceSousItem& S, Cardinal& N) { S.CreerSurModele(SousItem, N); }, ACree);
  if (Cree != 0 && !Relations->Lire(Relation).AvecSousItems)
    AppelGarde(&GetServiceRelationPalierPilierDeCompetence,
               [&](IServiceRelationPalierPilierDeCompetence& S) { S.ModifierAvecSousItems(Relation, true); });
  return Cree;
}

Boolean TImportCompetenceBase::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Cree = false;
  Cardinal Palier = 0;
  if (ChampDonneImport(ACorresp, FPalier)) {
    Palier = TrouverOuCreerPalier(FPalier->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Niveau", true);
  } else if (const TXiPalier* Paliers = TableCourante<TXiPalier>()) {
    Palier = Paliers->GetNumeroPalierPP();
  }
  if (Palier == 0) return true;
  if (!ChampDonneImport(ACorresp, FLibelle)) return false;
  const String Code = ChampDonneImport(ACorresp, FCode) ? FCode->FVal : String();
  const Cardinal Pilier = TrouverOuCreerPilier(FLibelle->FVal, Code, Palier, Cree);
  if (Cree) AjouterCreationEntite(u"Pilier", true);
  if (Pilier == 0 || !ChampDonneImport(ACorresp, FDomaine)) return true;
  const Cardinal Domaine = TrouverOuCreerDomaine(FDomaine->FVal, Palier, Pilier, Cree);
  if (Cree) AjouterCreationEntite(u"Competence", true);
  if (Domaine == 0 || !ChampDonneImport(ACorresp, FItems)) return true;
  const Cardinal Item = TrouverOuCreerItem(FItems->FVal, Domaine, Cree);
  if (Cree) AjouterCreationEntite(u"Item", true);
  if (Item != 0 && ChampDonneImport(ACorresp, FSousItems)) {
    TrouverOuCreerSousItem(FSousItems->FVal, Palier, Item, Pilier, Cree);
    if (Cree) AjouterCreationEntite(u"SouItem", true);
  }
  return true;
}

void TImportCompetenceAscii::DeclarerChamps() {
  TImportCompetenceBase::DeclarerChamps();
  FPalier = new TChampImportString(u"Palier", false);
  FCode = new TChampImportString(u"Code", false);
  FLibelle = new TChampImportString(u"Libelle", true);
  FDomaine = new TChampImportString(u"Domaine", true);
  FItems = new TChampImportString(u"Item", true);
  FSousItems = new TChampImportString(u"SousItem", false);
  auto* Programme = new TChampImportInteger(u"GrpProg", true, {FCode, FLibelle});
  auto* Items = new TChampImportInteger(u"GrpItm", false, {FItems, FSousItems});
  auto* Domaine = new TChampImportInteger(u"GrpDom", false, {FDomaine, Items});
  AjouterChamp(FPalier);
  AjouterChamp(new TChampImportInteger(u"arbre", false, {Programme, Domaine}));
}

TListeViewImportExportChamps TImportCompetenceAscii::ConstruireListeViewChamps() {
  return {{u"Palier", &SVueCompetencePalier, 255},   {u"Code", &SVueCompetenceCode, 255},
          {u"Libelle", &SVueCompetenceLibelle, 255}, {u"Domaine", &SVueCompetenceDomaine, 255},
          {u"Item", &SVueCompetenceItem, 255},       {u"SousItem", &SVueCompetenceSousItem, 255}};
}

}  // namespace qv
