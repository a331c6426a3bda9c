#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"

#include <algorithm>

#include "imports/timetable/AppelsServicesImportKRT.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/RequetesVisu_Classe.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

namespace {

constexpr Integer cMinutesParJour = 1440;

// The numbers as an ascending set without repeats (0 left out).
TCardinalDynArray EnsembleTrie(TCardinalDynArray ANumeros) {
  std::erase(ANumeros, 0u);
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

// The base records of the product objects whose idents the list holds (first object of each
// ident), as an ascending set.
template <class TObjet, class FEst>
TCardinalDynArray NumerosVLT(const TypeListeCardinal& AIdents, const std::vector<std::unique_ptr<TObjet>>& AObjets,
                             FEst AEst) {
  TCardinalDynArray Numeros;
  for (Integer I = 0; I < AIdents.Count(); ++I) {
    const Cardinal Ident = AIdents.GetElement(I);
    const auto It = std::find_if(AObjets.begin(), AObjets.end(), [&](const auto& O) { return (O.get()->*AEst)(Ident); });
    if (It != AObjets.end()) Numeros.push_back((*It)->GetNumeroArticleVLT());
  }
  return EnsembleTrie(std::move(Numeros));
}

}  // namespace

Cardinal TClasseKRT::GetNumeroArticleVLT() const {
  const TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Classes) return 0;
  if (FIdentVLT != 0) return Classes->NumeroDeIdent(FIdentVLT);
  return Classes->ChercherParNom(FLibelle, true);
}

Cardinal TProfesseurKRT::GetNumeroArticleVLT() const {
  const TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  if (!Professeurs) return 0;
  if (FIdentVLT != 0) return Professeurs->NumeroDeIdent(FIdentVLT);
  return Professeurs->ChercherParIdentite(FNom, FPrenom, true);
}

void TSessionConseilKRT::AddCours(Cardinal AIdentCours) {
  if (AIdentCours != 0 && !FListeCours.Contient(AIdentCours)) FListeCours.Ajouter(AIdentCours);
}

void TCoursConseilKRT::AddClasse(Cardinal AIdentClasse) {
  if (!FlisteClasses.Contient(AIdentClasse)) FlisteClasses.Ajouter(AIdentClasse);
}

void TCoursConseilKRT::AddProfesseur(Cardinal AIdentProfesseur) {
  if (!FListeProfesseurs.Contient(AIdentProfesseur)) FListeProfesseurs.Ajouter(AIdentProfesseur);
}

void TImportConseilsDeClasseKRT::AddClasse(Cardinal AIdent, Cardinal AIdentVLT, const String& ALibelle) {
  FClasses.push_back(std::make_unique<TClasseKRT>(AIdent, AIdentVLT, ALibelle));
}

void TImportConseilsDeClasseKRT::AddProfesseur(Cardinal AIdent, Cardinal AIdentVLT, const String& ANom,
                                               const String& APrenom) {
  FProfesseurs.push_back(std::make_unique<TProfesseurKRT>(AIdent, AIdentVLT, ANom, APrenom));
}

void TImportConseilsDeClasseKRT::ModifierClasse(Cardinal AIdent, Cardinal AIdentVLT) {
  for (auto& C : FClasses)
    if (C->EstClasseDIdent(AIdent)) return C->ModifierIdentVLT(AIdentVLT);
}

void TImportConseilsDeClasseKRT::ModifierProfesseur(Cardinal AIdent, Cardinal AIdentVLT) {
  for (auto& P : FProfesseurs)
    if (P->EstProfesseurDIdent(AIdent)) return P->ModifierIdentVLT(AIdentVLT);
}

void TImportConseilsDeClasseKRT::AddSessionConseil(Cardinal AIdent, const String& ALibelle, TDateTime ADateDebut,
                                                   TDateTime ADateFin, Integer APlaceMn) {
  FSessionsConseil.push_back(std::make_unique<TSessionConseilKRT>(AIdent, ALibelle, ADateDebut, ADateFin, APlaceMn));
}

void TImportConseilsDeClasseKRT::AddCoursALaSessionConseil(Cardinal AIdentSession, Cardinal AIdentCours) {
  for (auto& S : FSessionsConseil)
    if (S->EstSessionConseilDIdent(AIdentSession)) return S->AddCours(AIdentCours);
}

void TImportConseilsDeClasseKRT::AddCoursConseil(Cardinal AIdent, Integer APlaceMn, Integer ADureeMn) {
  FCoursConseil.push_back(std::make_unique<TCoursConseilKRT>(AIdent, APlaceMn, ADureeMn));
  FListeIdentCoursConseil.Ajouter(AIdent);
}

TCoursConseilKRT* TImportConseilsDeClasseKRT::CoursDIdent(Cardinal AIdent) {
  for (auto& C : FCoursConseil)
    if (C->EstCoursConseilDIdent(AIdent)) return C.get();
  return nullptr;
}

void TImportConseilsDeClasseKRT::AddClasseAuCoursConseil(Cardinal AIdentCours, Cardinal AIdentClasse) {
  if (TCoursConseilKRT* C = CoursDIdent(AIdentCours)) C->AddClasse(AIdentClasse);
}

void TImportConseilsDeClasseKRT::AddProfesseurAuCoursConseil(Cardinal AIdentCours, Cardinal AIdentProfesseur) {
  if (TCoursConseilKRT* C = CoursDIdent(AIdentCours)) C->AddProfesseur(AIdentProfesseur);
}

bool TImportConseilsDeClasseKRT::EstAutorise(bool AAffiche, Byte AGenre, TypeSetDonneeImportKRT ADonnees) {
  if (AAffiche) return true;
  return AGenre == cGenreImportConstructionKRT ||
         (AGenre == cGenreImportRecuperationKRT && ADonnees.Contient(I_KRT_ConseilDeClasse));
}

void TImportConseilsDeClasseKRT::Importer() {
  FAnciensEvenementConseil.Vider();
  if (const TXiInternetEvenement* Evenements = TableCourante<TXiInternetEvenement>())
    FAnciensEvenementConseil.AffecterTableauDynamique(Evenements->GetListeNumerosConseilsDeClasse());
  for (const auto& Session : FSessionsConseil) {
    if (!Session->DesDonneesSontATraiter()) continue;
    // A copy: the course step reads the lists while it changes the base.
    const std::vector<Cardinal> IdentsCours = Session->FListeCours.GetTableau();
    for (const Cardinal IdentCours : IdentsCours)
      for (const auto& Cours : FCoursConseil)
        if (Cours->EstCoursConseilDIdent(IdentCours)) ImporterCours(*Session, *Cours);
  }
  if (FAnciensEvenementConseil.Count() > 0) SupprimerTableauInternetEvenement(FAnciensEvenementConseil.GetTableau());
  FAnciensEvenementConseil.Vider();
}

void TImportConseilsDeClasseKRT::ImporterCours(const TSessionConseilKRT& ASession, const TCoursConseilKRT& ACours) {
  TXiInternetEvenement* Evenements = TableCourante<TXiInternetEvenement>();
  TXiInternetRelationEvenementPublic* Relations = TableCourante<TXiInternetRelationEvenementPublic>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!Evenements || !Relations || !Classes) return;

  const TCardinalDynArray NumerosClasses = NumerosVLT(ACours.FlisteClasses, FClasses, &TClasseKRT::EstClasseDIdent);
  if (NumerosClasses.empty()) return;
  const TRequetesVisuClasse Visu(Classes);
  const String Titre = TXiInternetEvenement::GetTitreConseilDeClasse() + u" " + Visu.GetNomsClasses(NumerosClasses, u", ");

  const TDateTime Jour = ASession.FDateDebut + static_cast<double>(ACours.FPlaceMn / cMinutesParJour);
  const TDateTime HeureDebut = static_cast<double>(ACours.FPlaceMn % cMinutesParJour) / cMinutesParJour;
  const TDateTime HeureFin = HeureDebut + static_cast<double>(ACours.FDureeMn) / cMinutesParJour;
  const TCardinalDynArray NumerosProfesseurs =
      NumerosVLT(ACours.FListeProfesseurs, FProfesseurs, &TProfesseurKRT::EstProfesseurDIdent);

  Cardinal Existant = 0;
  for (const Cardinal E : Evenements->GetListeNumerosParIdentKRTSession(ASession.FIdent))
    if (EnsembleTrie(Relations->GetClassesDEvenement(E)) == NumerosClasses) {
      Existant = E;
      break;
    }

  if (Existant != 0) {
    SupprimerTableauInternetRelationEvenementPublic(Relations->GetListeNumerosParEvenement(Existant));
    ModifierDateDeDebutInternetEvenement(Existant, Jour);
    ModifierHeureDeDebutInternetEvenement(Existant, HeureDebut);
    ModifierDateDeFinInternetEvenement(Existant, Jour);
    ModifierHeureDeFinInternetEvenement(Existant, HeureFin);
    ModifierPublieInternetEvenement(Existant, true);
    FAnciensEvenementConseil.SupprimerValeur(Existant);
  } else {
    if (!CreerInternetEvenementCourant(Titre, Jour, Jour, HeureDebut, HeureFin, false,
                                       TXiInternetEvenement::GetCouleurConseilDeClasse(), u"",
                                       TypeListeInternetPublics{InternetPublic_Professeur, InternetPublic_Parent,
                                                                InternetPublic_Eleve},
                                       true, GIE_ConseilDeClasse, ASession.FIdent, tGI_Administratif, 0, false))
      return;
    Existant = Evenements->Courant().NumeroArticleCourant();
  }
  AjouterTableauPublicsAEvenement(InternetPublic_Classe, NumerosClasses, Existant);
  AjouterTableauPublicsAEvenement(InternetPublic_Professeur, NumerosProfesseurs, Existant);
}

}  // namespace qv
