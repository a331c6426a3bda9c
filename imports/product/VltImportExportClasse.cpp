/*
 * Turns each row of a class import into service calls that create or update one class.
 * DeclarerChamps builds the fields and must run before the other methods, which dereference them.
 * ValiderTuple then resolves the class by name, reads its record once as a reference, and compares
 * or applies the given values one by one, gathering the outcome in a single modified flag.
 * Families are counted on their field across rows, and ValiderEtTransfererImport reports those
 * totals.
 */
#include "imports/product/VltImportExportClasse.h"

#include "core/base/Chaines.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

namespace {

// The rhythm an allowed value stands for.
class TValeurGenreNotation : public TObjetImportExport {
 public:
  explicit TValeurGenreNotation(TypeGenreNotation AGenre) : FGenre(AGenre) {}
  TypeGenreNotation FGenre;
};

// The report-card template given to every grading-period link of the class, in one array call;
// True when the class has links and the service took them all.
Boolean DonnerBulletinALaClasse(Cardinal AClasse, Cardinal ABulletin) {
  // A false result leaves the caller's modified flag untouched, so a class without links is not
  // reported as changed on account of its template.
  const TXiRelationPeriodeNotationClasse* T = TableCourante<TXiRelationPeriodeNotationClasse>();
  if (!T) return false;
  const TCardinalDynArray Liens = T->GetListeRelationsDeClasse(AClasse);
  if (Liens.empty()) return false;
  using I = IServiceRelationPeriodeNotationClasse;
  return AppelServiceVlt<I>([&](I& S) { return S.ModifierBulletinDuTableau(Liens, ABulletin, OOT_ContinuerSiErreur); });
}

}  // namespace

// ---- The grading rhythm ------------------------------------------------------------------------

TChampImportGenreNotationVLT::TChampImportGenreNotationVLT(String ANom, Boolean AObligatoire)
    : TChampImportEnumere(std::move(ANom), AObligatoire) {
  // Each label is paired with an object holding its rhythm, so GenreNotation reads the rhythm back
  // from the chosen entry without comparing labels again.
  for (TypeGenreNotation G : {Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple})
    FListeValeurs.push_back({LibelleGenreNotation(G), std::make_shared<TValeurGenreNotation>(G)});
  // The default comes from the same label function as the list, so it always equals one of the
  // entries.
  FValDefaut = LibelleGenreNotation(Aucun);
  FAccepterChaineVide = !AObligatoire;
}

void TChampImportGenreNotationVLT::SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) {
  // Cleared first, so the flag stays false on the blank path and also if the base call throws.
  FDonnee = false;
  if (Trim(AVal).empty() && !EstStrictementObligatoire()) {
    // A blank value still puts the default label in FVal. FDonnee is what tells it apart from the
    // same label written in the row: blank gives false, the label of Aucun itself gives true.
    FVal = FValDefaut;
    return;
  }
  TChampImportEnumere::SetFrom(AVal, AFormat, AAutoCorrection);
  FDonnee = true;
}

void TChampImportGenreNotationVLT::InitialiserValeur() {
  TChampImportEnumere::InitialiserValeur();
  // Without this reset, the flag of an earlier value would outlive the value it described.
  FDonnee = false;
}

Boolean TChampImportGenreNotationVLT::ValeurEstRenseignee() const {
  return FDonnee && TChampImportEnumere::ValeurEstRenseignee();
}

TypeGenreNotation TChampImportGenreNotationVLT::GenreNotation() const {
  // The cast gives null when there is no object or one of another type, and both cases fall back
  // to Aucun.
  const auto* V = dynamic_cast<const TValeurGenreNotation*>(ValeurObjet());
  return V ? V->FGenre : Aucun;
}

// ---- Classes -----------------------------------------------------------------------------------

void TImportClasse::DeclarerChamps() {
  // The base class declares its own fields first. Of those added here, only NOM is required.
  TImportVLT::DeclarerChamps();
  FNom = new TChampImportString(u"NOM", true);
  AjouterChamp(FNom);
  FNiveau = new TChampImportString(u"NIVEAU", false);
  AjouterChamp(FNiveau);
  FPrincipal1 = new TChampImportListe(u"PROF_PRINC1", false);
  AjouterChamp(FPrincipal1);
  FPrincipal2 = new TChampImportListe(u"PROF_PRINC2", false);
  AjouterChamp(FPrincipal2);
  FFamille = new TChampImportFamillesVLT(u"FAMILLES", false, FAM_Classe);
  AjouterChamp(FFamille);
  FNotation = new TChampImportGenreNotationVLT(u"NOTATION", false);
  AjouterChamp(FNotation);
  FBulletin = new TChampImportString(u"Bulletin", false);
  AjouterChamp(FBulletin);
  FReleve = new TChampImportString(u"Releve", false);
  AjouterChamp(FReleve);
  FConseil = new TChampImportDate(u"Conseil", false);
  AjouterChamp(FConseil);
}

void TImportClasse::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportVLT::InitialiserImport(ACorresp);
  FFamille->InitialiserImport(ACorresp);
}

void TImportClasse::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  // The field keeps running totals, so they are added here once instead of in ValiderTuple, where
  // each row would count the earlier ones again.
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite(u"Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0) AjouterCreationEntite(u"SousFamille", false, FFamille->FNbCreationSousFamille);
}

Boolean TImportClasse::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  // This test precedes the lookup because the lookup itself can create a class, which a preview
  // must not do.
  if (FEnSimulation || !ChampDonneImport(ACorresp, FNom)) return true;
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerClasseImport(FNom->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"Classe", true);
  TXiClasse* Classes = TableCourante<TXiClasse>();
  TypeClasse Classe{};
  // Classe is a snapshot taken before the row's changes. The comparisons below use it and do not
  // see what the row has since modified.
  if (N == 0 || !Classes || !Classes->LireSiExiste(N, Classe)) return true;
  Boolean Modifiee = false;

  if (ChampDonneImport(ACorresp, FNiveau)) {
    const Cardinal Niveau = NumeroNiveauImport(FNiveau->FVal);
    // The tests run left to right, so the service is called only for a level that was found and
    // differs. A class at level 3 whose row also resolves to 3 causes no call and no modification.
    if (Niveau != 0 && Niveau != Classe.NumeroNiveau && ModifierNiveauClasse(N, Niveau, false)) Modifiee = true;
  }
  if (ChampDonneImport(ACorresp, FNotation)) ModifierGenreNotationClasse(N, FNotation->GenreNotation());
  if (ChampDonneImport(ACorresp, FBulletin)) {
    Boolean BulletinCree = false;
    const Cardinal Bulletin = ChercherOuCreerBulletinImport(FBulletin->FVal, BulletinCree);
    if (BulletinCree) AjouterCreationEntite(u"Bulletin", false);
    // The template is set on the period links and is not compared with a current value, so any
    // accepted call counts as a modification.
    if (Bulletin != 0 && DonnerBulletinALaClasse(N, Bulletin)) Modifiee = true;
  }
  if (ChampDonneImport(ACorresp, FReleve)) {
    Boolean ReleveCree = false;
    const Cardinal Releve = ChercherOuCreerMaquetteReleveImport(FReleve->FVal, ReleveCree);
    if (ReleveCree) AjouterCreationEntite(u"Releve", false);
    if (Releve != 0 && Releve != Classe.NumeroMaquetteReleve && ModifierMaquetteReleveClasse(N, Releve)) Modifiee = true;
  }
  if (ChampDonneImport(ACorresp, FConseil)) {
    // The base's current grading period; a class without a link to it has no date to change.
    const Cardinal Periode = EtatNotationCourant().NumeroPeriodeNotationCourante;
    const TXiRelationPeriodeNotationClasse* Liens = TableCourante<TXiRelationPeriodeNotationClasse>();
    using I = IServiceRelationPeriodeNotationClasse;
    if (Liens && Liens->GetNumeroRelation(N, Periode) != 0 &&
        AppelServiceVlt<I>([&](I& S) { S.ModifierDateConseilClasse(N, FConseil->FVal, Periode, false); }))
      Modifiee = true;
  }

  // The principal teachers: both from the first list when it names two, else the second list
  // completes the first, or gives both when the first is not given.
  String Texte1, Texte2;
  // If the first list holds A and B and the second C, the result is A and B, and C is ignored. If
  // the first holds only A, the result is A and C.
  if (ChampDonneImport(ACorresp, FPrincipal1)) {
    Texte1 = FPrincipal1->GetValeur(0);
    if (FPrincipal1->NbValeurs() >= 2)
      Texte2 = FPrincipal1->GetValeur(1);
    else if (ChampDonneImport(ACorresp, FPrincipal2))
      Texte2 = FPrincipal2->GetValeur(0);
  } else if (ChampDonneImport(ACorresp, FPrincipal2)) {
    Texte1 = FPrincipal2->GetValeur(0);
    Texte2 = FPrincipal2->GetValeur(1);
  }
  // Shared by both posts: the caller passes the current teacher and the service function to use.
  // An empty text keeps the teacher in place, and a teacher created here is counted even if the
  // assignment then fails.
  const auto Principal = [&](const String& ATexte, Cardinal AActuel, bool (*AModifier)(Cardinal, Cardinal)) {
    if (ATexte.empty()) return;
    Boolean ProfesseurCree = false;
    const Cardinal Professeur = ChercherOuCreerProfesseurParNomCompletImport(ATexte, ProfesseurCree);
    if (ProfesseurCree) AjouterCreationEntite(u"Professeur", false);
    if (Professeur != 0 && Professeur != AActuel && AModifier(N, Professeur)) Modifiee = true;
  };
  Principal(Texte1, Classe.NumeroProfPrincipal, &ModifierProfPrincipalClasse);
  Principal(Texte2, Classe.NumeroProfPrincipal2, &ModifierProfPrincipal2Classe);

  // A class created by this row is already counted as a creation, so filling in its values does
  // not count it again as modified.
  if (Modifiee && !Cree) AjouterModificationEntite(u"Classe", true);
  // Filing into families comes after the count and does not touch the modified flag, so a row that
  // only files the class is not reported as a modification.
  if (ACorresp.ConcerneChamp(FFamille)) FFamille->CreerEtAssocierFamilles(N);
  return true;
}

}  // namespace qv
