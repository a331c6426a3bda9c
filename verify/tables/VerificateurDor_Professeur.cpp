/*
 * Checks and repairs teachers: lost references, then spaces in names, an individual number unknown
 * to the STS teachers, and a name shared with the historical teachers. A lost reference does not
 * delete the teacher: it is cleared, set to a default found in the base, or handled by a corrector
 * built on the teacher service. The three added checks read the teacher through
 * LireProfesseurVerifie, and their repairs, where they write, hand a whole record to
 * ModifierSurModele. The last check reports a duplicate and changes nothing.
 */
#include "verify/tables/VerificateurDor_Professeur.h"

#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "verify/tables/CorrecteursServices.h"
#include "verify/tables/VerificateurDor_Eleve.h"

namespace qv {

namespace {

// This helper and the two below give 0 when their table is not found, so 0 means no default and
// not a record number.
Cardinal StatutDefinitifDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiStatut>();
  return T ? T->GetStatutDefinitif() : 0;
}
Cardinal MatiereParDefautDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiMatiere>();
  return T ? T->NumeroMatiereVide() : 0;
}
Cardinal AutorisationProfil1DeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiAutorisationProfesseur>();
  return T ? T->GetProfilPredefini1() : 0;
}

using TCorrecteurContraintesDeProfesseur = TCorrecteurContraintesInitiales<IServiceProfesseur, &GetServiceProfesseur>;
using TCorrecteurAuthentifiantDeProfesseur = TCorrecteurAuthentifiantInitial<IServiceProfesseur, &GetServiceProfesseur>;

// The result is a copy: changing it leaves the table as it was until it is handed to the service.
TypeProfesseur LireProfesseurVerifie(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeProfesseur P{};
  AXi->LireArticle(ANumero, &P);
  return P;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurProfesseur_Base::CorrecteursReferences() const {
  // The three logins given to Propre share one corrector type and NumeroContraintes has another,
  // both built on the teacher service; the CAS login is cleared like a plain reference.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCivilite"),
      Efface(u"NumeroDiscipline"),
      ParDefaut(u"NumeroStatut", &StatutDefinitifDeBase),
      Efface(u"NumeroVilleNaissance"),
      Efface(u"NumeroEtablissementVS"),
      Efface(u"NumeroInspecteur"),
      ParDefaut(u"NumeroMatierePref", &MatiereParDefautDeBase),
      ParDefaut(u"NumeroAutorisation", &AutorisationProfil1DeBase),
      Propre(u"NumeroContraintes", &CreerCorrecteur<TCorrecteurContraintesDeProfesseur>),
      Efface(u"NumeroCoordonnees"),
      Efface(u"NumeroDozeZod"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDeProfesseur>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantDeProfesseur>),
      Propre(u"NumeroAuthentifiantDastrel", &CreerCorrecteur<TCorrecteurAuthentifiantDeProfesseur>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroGrade"),
      Efface(u"NumeroModaliteAffectation"),
      Efface(u"NumeroModaliteService"),
      Efface(u"NumeroFonctionProf"),
      Efface(u"NumeroNatureSupport"),
      Efface(u"NumeroDisciplineRecrut"),
  };
  return cCorrecteurs;
}

void TVerificateurProfesseur::AjouterVerificateurs() {
  // Without this inherited call the reference correctors declared above would not be added.
  TVerificateurProfesseur_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesSansTrimDeProfesseur>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNumeroIndividuDeProfesseur>());
  AjouterVerificationArticle(std::make_unique<TVerificateurUniciteFonctionnelleDeProfesseur>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurClesUniquesSansTrimDeProfesseur::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeProfesseur P = LireProfesseurVerifie(XiObj(), ANumero);
  // Tester and Reparer must agree on what a space is: if SupprimerEspacesVerification left one
  // that ContientEspacesVerification sees, a repaired teacher would be reported again.
  if (!ContientEspacesVerification(P.Nom) && !ContientEspacesVerification(P.Prenom)) return;
  const auto* Professeurs = static_cast<const TXiProfesseur*>(XiObj());
  // This lookup chooses the message, not the outcome: with or without a namesake, the teacher is
  // reported.
  const bool Existe =
      Professeurs->ChercherParNomPrenom(SupprimerEspacesVerification(P.Nom), SupprimerEspacesVerification(P.Prenom)) != 0;
  AErreur = NouvelleErreur(Existe ? u"Le professeur numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                  : u"Le nom ou prénom du professeur numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurClesUniquesSansTrimDeProfesseur::Reparer(Cardinal ANumero) {
  TypeProfesseur P = LireProfesseurVerifie(XiObj(), ANumero);
  const String Nom = SupprimerEspacesVerification(P.Nom), Prenom = SupprimerEspacesVerification(P.Prenom);
  const auto* Professeurs = static_cast<const TXiProfesseur*>(XiObj());
  // The predicate answers true when the pair is taken. The suffix is tried on both names together,
  // since the pair has to be free and not either name alone.
  const String Suffixe = SuffixeLibreVerification(
      [&](const String& S) { return Professeurs->ChercherParNomPrenom(Nom + S, Prenom + S) != 0; });
  // If the suffix found were 2, a stripped Durand Paul would be saved as Durand2 Paul2; an empty
  // suffix leaves the stripped names as they are.
  P.Nom = Nom + Suffixe;
  P.Prenom = Prenom + Suffixe;
  // P was read in full and just its two names changed, so the other fields go back with the values
  // they had.
  AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) { S.ModifierSurModele(ANumero, P, false); });
  return u"Correction nom et prénom du professeur numéro " + IntToStr(ANumero);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurNumeroIndividuDeProfesseur::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeProfesseur P = LireProfesseurVerifie(XiObj(), ANumero);
  // An empty number is valid and ends the check; Corriger relies on this, as emptying the number
  // is its repair.
  if (P.NumeroIndividu.empty()) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiProfesseurGEP* GEP = Base ? Base->ChercherTable<TXiProfesseurGEP>() : nullptr;
  const TXiEtablissementBase* Bases = Base ? Base->ChercherTable<TXiEtablissementBase>() : nullptr;
  // One match in one establishment is enough to accept the number. When either table is absent, or
  // no establishment is listed, the number counts as unknown and is reported.
  if (GEP && Bases)
    for (Cardinal B : Bases->ListeNumeros())
      if (GEP->ChercherParIndividu(B, P.NumeroIndividu) != 0) return;
  AErreur = NouvelleErreur(u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro " +
                           IntToStr(ANumero));
}

void TVerificateurNumeroIndividuDeProfesseur::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The repair is made when NombreCorrections is exactly 1. With another value, such as 2, a stop
  // is asked for, nothing is written and AErreur stays null.
  if (AOptions.NombreCorrections != 1) {
    AOptions.SetArret(true);
    return;
  }
  TypeProfesseur P = LireProfesseurVerifie(XiObj(), ANumero);
  P.NumeroIndividu.clear();
  AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) { S.ModifierSurModele(ANumero, P, false); });
  // AErreur carries the account of the correction made here, not a failure.
  AErreur = NouvelleErreur(u"Correction NumeroIndividu pour  numéro " + IntToStr(ANumero));
  // Asks for the article to be tested again: once the emptied number is stored, Tester returns at
  // its first condition and reports nothing.
  AOptions.Retester = true;
}

// ---------------------------------------------------------------------------------------------

void TVerificateurUniciteFonctionnelleDeProfesseur::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiProfesseurHistorique* Historique = Base ? Base->ChercherTable<TXiProfesseurHistorique>() : nullptr;
  if (!Historique) return;
  const TypeProfesseur P = LireProfesseurVerifie(XiObj(), ANumero);
  // The names are passed as stored, with no spaces stripped beforehand. A number other than 0
  // means the historical table has a teacher of that name, which is enough to report this one.
  if (Historique->GetNumeroDeNomPrenom(P.Nom, P.Prenom, true) != 0)
    GenerationErreurStandard(u"Erreur doublon sur le nom Professeur historique/Professeur", ANumero, AErreur);
}

// Leaves both records alone: it clears AErreur and asks for a stop, so the duplicate found by
// Tester remains in the base.
void TVerificateurUniciteFonctionnelleDeProfesseur::Corriger(Cardinal, TOptionsVerificationArticle& AOptions,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
}

QV_VERIFICATEUR_TABLE(TVerificateurProfesseur, TXiProfesseur)

}  // namespace qv
