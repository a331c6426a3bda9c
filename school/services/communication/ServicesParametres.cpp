/*
 * Changes the school base's settings on behalf of callers that reach these services through their
 * registered interfaces. A constructor registers its service with a mask, and the methods then go
 * through Objet to the parameter object the base holds, mostly with a single setter call. Where a
 * setting is one field of a larger record, the record is read out, changed and handed back whole,
 * so its neighbours keep their values. Some changes reach further, to teachers' authorisations,
 * absences, bulletins, contact details or the school year, and there the order of storing and
 * following up matters. Checks on indexes, pictures and export details run before the value
 * concerned is stored.
 */
#include "school/services/communication/ServicesParametres.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/config/JournalEvenements.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
#include "school/services/assessment/ServiceBulletin.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "core/systeme/ImagesPhoto.h"
#include "services/ServiceDeListe.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceParametresBase, TServicesBaseTransactionnel)

TServiceParametresBase::TServiceParametresBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase) {}

// The cast is to a reference, so a base that is not a TBaseXiDor raises std::bad_cast here instead
// of yielding a null pointer that callers would have to test.
TBaseXiDor& TServiceParametresBase::Base() const { return dynamic_cast<TBaseXiDor&>(*BaseXi()); }

// The body stands in this source file, so the template can be instantiated for the services below
// but not from another source file that sees only its declaration.
template <class T>
T& TServiceParametresBase::Objet() const {
  // The result is a reference to the base's own parameter object and not a copy: a setter called
  // on it acts on the base directly, and a second call of Objet for the same type sees the change.
  return *Base().Parametres<T>();
}

namespace {

// An index the parameter object does not check itself.
void VerifierIndice(Cardinal AValeur, Cardinal AMinimum, Cardinal AMaximum, const char16_t* ANom) {
  // Both bounds are inclusive: with 1 to 7, the values 1 and 7 pass while 0 and 8 raise. The
  // values are unsigned, so a negative number converted by a caller arrives as a very large one
  // and fails the upper test.
  if (AValeur < AMinimum || AValeur > AMaximum)
    throw ERangeError(String(ANom) + u" hors des bornes : " + IntToStr(static_cast<Int64>(AValeur)));
}

}  // namespace

// The constructor of a settings service: registered under its interface with the mask given.
#define QV_CONSTRUCTEUR_PARAMETRES_(Nom, Masque)                                                          \
  QV_DEFINIR_CLASSE(TService##Nom, TServiceParametresBase)                                                \
  TService##Nom::TService##Nom(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)            \
      : TServiceParametresBase(AListeProxies, ABase) {                                                    \
    Recenser<IService##Nom>(Masque);                                                                      \
  }                                                                                                       \
  QV_SERVICE_LOCAL(TService##Nom)

// These services need nothing but registration, so the macro writes their constructors.
// ParametresNotation is registered with the mask 8 where the others of this list take the common
// mask. The absence service is written out by hand further down because its constructor has a
// second step.
QV_CONSTRUCTEUR_PARAMETRES_(ParametresBrevet, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresCalculateur, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresConfiguration, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresContact, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresDEP, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresExportNotanet, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresGEP, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresGrille, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresImportKrt, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresImpression, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresLibelle, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresNotation, 8)
QV_CONSTRUCTEUR_PARAMETRES_(ParametresPrevisionnel, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresPropriete, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresStatistiques, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresIdentite, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresRessources, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(ParametresTachesAuto, MasqueServicesBaseScolaire())
QV_CONSTRUCTEUR_PARAMETRES_(GestionImportation, MasqueServicesBaseScolaire())

// ---- Absences

QV_DEFINIR_CLASSE(TServiceParametresAbsence, TServiceParametresBase)
TServiceParametresAbsence::TServiceParametresAbsence(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceParametresBase(AListeProxies, ABase) {
  Recenser<IServiceParametresAbsence>(MasqueServicesBaseScolaire());
  // The conversions are declared for this interface after it has been registered; this extra step
  // is why the constructor does not come from the macro.
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceParametresAbsence, AListeProxies, ABase);
}
QV_SERVICE_LOCAL(TServiceParametresAbsence)

namespace {

// The ident of a template by its number in table T, 0 for none; an unknown number raises.
template <class T>
Cardinal IdentModele(TBaseXi* ABase, Cardinal ANumero) {
  // Zero is answered before the table is looked up, so removing a template needs no read at all.
  if (ANumero == 0) return 0;
  // The settings keep the template's Ident and not the number the caller passes, so the value
  // stored must not be used later as an article number of the table.
  return TableDeBase<T>(ABase)->Lire(ANumero).Ident;
}

}  // namespace

void TServiceParametresAbsence::ModifierDemiJourneeBruteBulletin(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetDemiJourneeBruteBulletin(A);
}
void TServiceParametresAbsence::ModifierReglementAbsenceAuto(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetReglementAbsenceAuto(A);
}
void TServiceParametresAbsence::ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) {
  // The four templates for an unknown reason share one record. It is copied, one field is replaced
  // and the whole is given back; building a fresh record here would wipe the other three choices.
  TypeModelesDeMotifInconnu M = Objet<TParametresAbsenceEleve>().GetModelesDeMotifInconnu();
  // The lookup comes before the setter, so a number that raises leaves the stored record as it
  // was.
  M.LettreTypeAbsence = IdentModele<TXiLettreType>(BaseXi(), ANumeroLettreType);
  Objet<TParametresAbsenceEleve>().SetModelesDeMotifInconnu(M);
}
void TServiceParametresAbsence::ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) {
  TypeModelesDeMotifInconnu M = Objet<TParametresAbsenceEleve>().GetModelesDeMotifInconnu();
  M.LettreTypeRetard = IdentModele<TXiLettreType>(BaseXi(), ANumeroLettreType);
  Objet<TParametresAbsenceEleve>().SetModelesDeMotifInconnu(M);
}
void TServiceParametresAbsence::ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) {
  TypeModelesDeMotifInconnu M = Objet<TParametresAbsenceEleve>().GetModelesDeMotifInconnu();
  // The number is looked up in the SMS templates' table, where the two letter methods above use
  // the letters' table; the same number can name different articles in the two.
  M.SMSTypeAbsence = IdentModele<TXiSMSType>(BaseXi(), ANumeroSMSType);
  Objet<TParametresAbsenceEleve>().SetModelesDeMotifInconnu(M);
}
void TServiceParametresAbsence::ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) {
  TypeModelesDeMotifInconnu M = Objet<TParametresAbsenceEleve>().GetModelesDeMotifInconnu();
  M.SMSTypeRetard = IdentModele<TXiSMSType>(BaseXi(), ANumeroSMSType);
  Objet<TParametresAbsenceEleve>().SetModelesDeMotifInconnu(M);
}
void TServiceParametresAbsence::ModifierPriseEnCompteCoursCalculDansDJ(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetPriseEnCompteCoursCalculDansDJ(A);
}
void TServiceParametresAbsence::ModifierSaisieAbsOuverteAutorisee(Boolean ASaisieAbsOuverteAutorisee) {
  // The general setting is stored first, then it is pushed down to the teachers' authorisation
  // profiles, and when it is being withdrawn the absences still open are closed. The last two
  // steps depend on tables that the base may not have.
  Objet<TParametresAbsenceEleve>().SetSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee);
  // A base without the profiles' table skips this step and goes on to the absences.
  if (auto* Profils = BaseXi()->ChercherTable<TXiAutorisationProfesseur>()) {
    const TRef<IServiceAutorisationProfesseur> Service = ServiceRecense<IServiceAutorisationProfesseur>(ListeProxies());
    for (const Cardinal N : Profils->ListeNumeros()) {
      // The list of numbers is fetched once before the loop while the loop modifies articles, so a
      // number is checked again before it is read.
      if (!Profils->ArticleExiste(N)) continue;
      TypeAutorisationProfesseur P = Profils->Lire(N);
      // The permission exists twice in a profile, for the teacher mode and for the internet, and
      // both copies must follow the general setting. Any earlier difference between them or
      // between profiles is overwritten, in both directions, on and off.
      P.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      P.AutInternet.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      // The change goes through the registered service and not straight to the table, so whatever
      // that service does on a modification also happens here.
      Service->ModifierSurModele(N, P);
    }
  }
  // Allowing open absences asks nothing of the existing ones; only withdrawing the permission goes
  // on to close them.
  if (ASaisieAbsOuverteAutorisee) return;
  auto* Absences = BaseXi()->ChercherTable<TXiAbsenceEleve>();
  if (!Absences) return;
  // The open absences are collected first and closed afterwards, so that the closing does not
  // change the table while it is being searched.
  TCardinalDynArray Ouvertes;
  for (const Cardinal N : Absences->ListeNumeros())
    if (Absences->EstAbsenceOuverte(N)) Ouvertes.push_back(N);
  // With nothing to close, the absence service is not even asked for, so it need not be registered
  // in that case.
  if (Ouvertes.empty()) return;
  const TRef<IServiceAbsenceEleve> Service = ServiceRecense<IServiceAbsenceEleve>(ListeProxies());
  for (const Cardinal N : Ouvertes) Service->Fermer(N, 0);
}
void TServiceParametresAbsence::ModifierDureeRetardDefaut(Cardinal A) {
  Objet<TParametresAbsenceEleve>().SetDureeRetardDefaut(A);
}
void TServiceParametresAbsence::ModifierAutorisationProfASupprimerAbsenceVS(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetAutorisationProfASupprimerAbsenceVS(A);
}
void TServiceParametresAbsence::ModifierSaisieAbsDElevesEnStageAutorise(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetSaisieAbsDElevesEnStageAutorise(A);
}
void TServiceParametresAbsence::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean A) {
  Objet<TParametresAbsenceEleve>().SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(A);
}

// ---- National exam

void TServiceParametresBrevet::ModifierArrondiGeneral(TypeArrondi A) { Objet<TParametresBrevet>().SetArrondiGeneral(A); }
void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) {
  // The threshold belongs to one kind of automatic assignment, so a caller that wants the same
  // value for several kinds calls once per kind.
  Objet<TParametresBrevet>().SetSeuilAffectationMaitrise(AGenre, ASeuil);
}
void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(Boolean A) {
  Objet<TParametresBrevet>().SetMasquerMatiereHistoireDesArts(A);
}

// ---- Calculator

void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, Integer AVal) {
  // The parameter object takes the option as a plain index, so the numeric values of the
  // enumeration are part of the contract: reordering its members would direct the call to another
  // option.
  Objet<TParametresCalculateur>().SetOptionCalcul(static_cast<Cardinal>(AGenre), AVal);
}
void TServiceParametresCalculateur::ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin,
                                                              Integer APas) {
  Objet<TParametresCalculateur>().SetOptionMultiCalcul(ACritere, ADebut, AFin, APas);
}
void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(Boolean A) {
  Objet<TParametresCalculateur>().SetRegrouperAutourDemiPension(A);
}
void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines A) {
  Objet<TParametresCalculateur>().SetOptionsCalculQuinzaines(A);
}
void TServiceParametresCalculateur::ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin,
                                                       Cardinal ALimiteJournee, Cardinal ALimiteApMidi) {
  // The record is filled by position with four values of the same type: overall limit, morning,
  // day, afternoon. Two of them swapped would still compile, so this order has to follow the
  // record's fields.
  Objet<TParametresCalculateur>().SetInfosPoids({ALimiteMax, ALimiteMatin, ALimiteJournee, ALimiteApMidi});
}
void TServiceParametresCalculateur::ModifierJourneesAIgnorer(TypeJoursSemaine A) {
  Objet<TParametresCalculateur>().SetJourneesAIgnorer(A);
}
void TServiceParametresCalculateur::ModifierRepartitionServicesDP(Boolean A) {
  Objet<TParametresCalculateur>().SetRepartitionServicesDP(A);
}
void TServiceParametresCalculateur::ModifierRegroupementRencontres(TypeRegroupementRencontre A) {
  Objet<TParametresCalculateur>().SetRegroupementRencontres(A);
}
void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(Cardinal A) {
  Objet<TParametresCalculateur>().SetMaxContraintesParRessource(A);
}
void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(TypeDiagnostics A) {
  Objet<TParametresCalculateur>().SetIndispANePasAppliquer(A);
}
void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(Boolean A) {
  // This is the optimisation's own flag for spreading lessons over the week. The flag for
  // automatic placement is a separate setting, changed by ModifierEtalerCoursSurSemaine_Auto.
  Objet<TParametresCalculateur>().SetEtalerCoursSurSemaine(A);
}
void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(Boolean A) {
  Objet<TParametresCalculateur>().SetAutoriserDepassementSeuils(A);
}

namespace {

// One relaxation kind's value changed and given back whole; an unknown kind raises.
template <class F>
void ChangerAssouplissement(TParametresCalculateur& ACalculateur, TypeGenreAssouplissement AGenre, F&& AChanger) {
  // The enumeration's value serves as the index into the table of relaxations, which is why it is
  // range-checked before use: a value cast from outside could otherwise read past the end.
  const Cardinal G = static_cast<Cardinal>(AGenre);
  // The upper bound comes from the table itself: with five relaxations, the indexes 0 to 4 are
  // accepted and 5 raises. A kind added to the table needs no change here.
  VerifierIndice(G, 0, static_cast<Cardinal>(ACalculateur.GetAssouplissements().size() - 1), u"Assouplissement");
  // AChanger works on a copy. The stored relaxation is replaced only by the last line, so an
  // exception on the way leaves it untouched.
  TypeAssouplissement A = ACalculateur.GetAssouplissements()[G];
  AChanger(A);
  ACalculateur.SetAssouplissement(G, A);
}

}  // namespace

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, Boolean AActif) {
  ChangerAssouplissement(Objet<TParametresCalculateur>(), AGenre, [&](TypeAssouplissement& A) {
    A.Actif = AActif;
    // An active relaxation must allow at least one violation. Switching on one whose count is 0
    // therefore sets it to 1, while a count of 3 stays 3. Switching off keeps the count, so a
    // later activation finds it again.
    if (AActif && A.NbViolations == 0) A.NbViolations = 1;
  });
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                                            Byte ANbViolations) {
  ChangerAssouplissement(Objet<TParametresCalculateur>(), AGenre, [&](TypeAssouplissement& A) {
    A.NbViolations = ANbViolations;
    // The other half of the same rule: a count of 0 switches the relaxation off. The reverse does
    // not hold, since giving an inactive relaxation a count of 3 stores the 3 but leaves it
    // inactive until ModifierAssouplissement_SetActif is called.
    if (ANbViolations == 0) A.Actif = false;
  });
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) {
  // Only the first threshold changes here; the second keeps its value.
  // ModifierAssouplissement_SetSeuils replaces both in one store.
  ChangerAssouplissement(Objet<TParametresCalculateur>(), AGenre, [&](TypeAssouplissement& A) { A.Seuil1 = AVal; });
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1,
                                                                      ShortInt AVal2) {
  ChangerAssouplissement(Objet<TParametresCalculateur>(), AGenre, [&](TypeAssouplissement& A) {
    A.Seuil1 = AVal1;
    A.Seuil2 = AVal2;
  });
}
void TServiceParametresCalculateur::ModifierViolationsActives(Boolean A) {
  Objet<TParametresCalculateur>().SetViolationsActives(A);
}
void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, TypeListePrioOptim AListe) {
  // The optimisation type is turned into an index, and the list replaces the priorities of that
  // type as a whole.
  Objet<TParametresCalculateur>().SetPrioritesOptimisation(static_cast<Cardinal>(AGenre), AListe);
}
void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(Boolean APourProfs, Boolean APourClasses) {
  // The parameter object has one flag for teachers and classes together. Teachers only, classes
  // only, or both are stored as the same true; false results only when both arguments are false,
  // so the two choices cannot be read back separately.
  Objet<TParametresCalculateur>().SetEtalerCoursSurSemaineAuto(APourProfs || APourClasses);
}

// ---- Configuration

void TServiceParametresConfiguration::ModifierGestionParEleves(Boolean A) {
  Objet<TParametresConfiguration>().SetGestionParEleves(A);
}
void TServiceParametresConfiguration::ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre,
                                                                                 Integer ARang) {
  // Display kind and rank are given in one call here; the two methods that follow change one of
  // them and leave the other to its stored value.
  Objet<TParametresConfiguration>().SetGenreAffichageEtRangRessourceEleve(AGenre, ARang);
}
void TServiceParametresConfiguration::ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve A) {
  Objet<TParametresConfiguration>().SetGenreAffichageRessourceEleve(A);
}
void TServiceParametresConfiguration::ModifierRangRessourceEleve(Integer A) {
  Objet<TParametresConfiguration>().SetRangRessourceEleve(A);
}
void TServiceParametresConfiguration::ModifierAfficherSequences(Boolean A) {
  Objet<TParametresConfiguration>().SetAfficherSequences(A);
}
void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(Boolean A) {
  Objet<TParametresConfiguration>().SetDisciplineProfesseurAffichee(A);
}
void TServiceParametresConfiguration::ModifierCommentaireBase(const String& A) {
  Objet<TParametresConfiguration>().SetCommentaireBase(A);
}
void TServiceParametresConfiguration::ModifierFichierRacineHTML(const String& A) {
  Objet<TParametresConfiguration>().SetFichierRacineHTML(A);
}
void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(Boolean AClotureAutomatique) {
  // The closing flag and the locked period live in one record, so the record is copied and given
  // back with only the flag changed.
  TypeVerrouillageSemaines V = Objet<TParametresConfiguration>().GetVerrouillageSemaines();
  V.ClotureAutomatique = AClotureAutomatique;
  Objet<TParametresConfiguration>().SetVerrouillageSemaines(V);
  // This must come after the setter: the update takes no argument, so it can only go by what the
  // parameter object already holds. Called earlier, it would act on the old flag.
  MAJSemainesClotureesSiClotureAutomatique();
}
void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) {
  TypeVerrouillageSemaines V = Objet<TParametresConfiguration>().GetVerrouillageSemaines();
  V.DomaineVerrouillage = ADomaineVerrouillage;
  // Changing the locked period does not run the update of closed weeks, unlike changing the
  // automatic closing; a caller that wants it calls MAJSemainesClotureesSiClotureAutomatique
  // itself.
  Objet<TParametresConfiguration>().SetVerrouillageSemaines(V);
}
void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  Objet<TParametresConfiguration>().MAJSemainesClotureesSiClotureAutomatique();
}
void TServiceParametresConfiguration::ModifierNomFichierDOS(Boolean A) {
  Objet<TParametresConfiguration>().SetNomFichierDOS(A);
}
void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(Boolean A) {
  Objet<TParametresConfiguration>().SetCompresserFichierDeNotes(A);
}
void TServiceParametresConfiguration::ModifierGestionFilieres(Boolean A) {
  Objet<TParametresConfiguration>().SetGestionFilieres(A);
}
void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(Integer A) {
  Objet<TParametresConfiguration>().SetTailleMaxDocJointEtablissement(A);
}
void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(TDateTime ADateFin) {
  // The end date shares its record with the daily slots, so the record is read first and the slots
  // go back unchanged.
  TypeSuspensionImport S = Objet<TParametresConfiguration>().GetSuspensionImport();
  S.DateFinSuspensionImport = ADateFin;
  Objet<TParametresConfiguration>().SetSuspensionImport(S);
}
void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, Boolean AActive,
                                                                       TDateTime AHeureDebut, TDateTime AHeureFin) {
  TypeSuspensionImport S = Objet<TParametresConfiguration>().GetSuspensionImport();
  // Callers number the slots from 1. Zero must be refused here, because the subtraction that
  // follows would turn it into a huge unsigned index.
  VerifierIndice(ANumeroCreneau, 1, static_cast<Cardinal>(S.Creneaux.size()), u"Créneau");
  // The slot numbered 1 is the entry 0 of the table. All three values of the slot are replaced
  // together: there is no way to switch a slot off here without giving its hours again.
  S.Creneaux[ANumeroCreneau - 1] = {AActive, AHeureDebut, AHeureFin};
  Objet<TParametresConfiguration>().SetSuspensionImport(S);
}
void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
  TParametresConfiguration& C = Objet<TParametresConfiguration>();
  // The number is read and written through the same reference, so two calls in a row move it on by
  // two, for instance from 41 to 43.
  C.SetNumeroCourrier(C.GetNumeroCourrier() + 1);
}
void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(Boolean A) {
  Objet<TParametresConfiguration>().SetGestionEntrepriseActive(A);
}
void TServiceParametresConfiguration::ModifierGestionENTActive(Boolean A) {
  Objet<TParametresConfiguration>().SetGestionENTActive(A);
}
void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(Boolean A) {
  Objet<TParametresConfiguration>().SetGestionAppelsNonFaits(A);
}
void TServiceParametresConfiguration::ModifierActivationParGenreRepas(Boolean AActivation,
                                                                      TypeGenreRepasEleve AGenreRepasEleve) {
  // The order of the arguments turns round here: callers give the activation first, the parameter
  // object expects the meal kind first, as an index.
  Objet<TParametresConfiguration>().SetActivationParGenreRepas(static_cast<Cardinal>(AGenreRepasEleve), AActivation);
}
void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    Boolean AAvecSousServices, Boolean AAvecMoyennesSousServices, Boolean AAvecMoyenneMatiere,
    Boolean AAppreciationParSousService, Boolean AProfResponsable, Boolean AAfficherProfServiceSansSousServices,
    Boolean AAfficherProfServiceMonoEnseignant, Boolean AToutProfSurLigneResponsable, Boolean AProfSousMatiere,
    Boolean AMatiereSousService, Boolean AMatiereProfSurMemeLigne) {
  // The record is filled by position with nothing but booleans, so a swapped pair would compile
  // and go unnoticed. An option added to the record must be put at the matching place here and in
  // the method's signature.
  Objet<TParametresConfiguration>().SetParametresServiceParDefaut(
      {AAvecSousServices, AAvecMoyennesSousServices, AAvecMoyenneMatiere, AAppreciationParSousService, AProfResponsable,
       AAfficherProfServiceSansSousServices, AAfficherProfServiceMonoEnseignant, AToutProfSurLigneResponsable,
       AProfSousMatiere, AMatiereSousService, AMatiereProfSurMemeLigne});
  // The new defaults must be stored before this call, which receives none of them as arguments. It
  // goes through the registered service of the school's services, so that service has to be in the
  // list of proxies.
  ServiceRecense<IServiceService>(ListeProxies())->ModifierParametrageParDefautDesNonPersonnalises();
}
void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(Boolean A) {
  // Activation and delay share one record; each of the two methods carries the other's value over,
  // so the delay survives switching the automatic disconnection off and on again.
  TypeDeconnexionAutomatique D = Objet<TParametresConfiguration>().GetDeconnexionAutomatique();
  D.ActivationDeconnexionAutomatique = A;
  Objet<TParametresConfiguration>().SetDeconnexionAutomatique(D);
}
void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(Cardinal A) {
  TypeDeconnexionAutomatique D = Objet<TParametresConfiguration>().GetDeconnexionAutomatique();
  D.DelaiDeconnexionAutomatique = A;
  Objet<TParametresConfiguration>().SetDeconnexionAutomatique(D);
}
void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(Boolean A) {
  Objet<TParametresConfiguration>().SetVerrouillerCDTVises(A);
}
void TServiceParametresConfiguration::ModifierSemainesCalendaires(Boolean A) {
  Objet<TParametresConfiguration>().SetSemainesCalendaires(A);
}
void TServiceParametresConfiguration::ModifierGestionB2I(Boolean A) { Objet<TParametresConfiguration>().SetGestionB2I(A); }
void TServiceParametresConfiguration::ModifierGestionECTS(Boolean AGestionECTS) {
  Objet<TParametresConfiguration>().SetGestionECTS(AGestionECTS);
  // Only switching ECTS off touches the bulletins. Switching it on again does not bring back the
  // display on bulletins that lost it: they keep AfficherECTS at false until they are changed one
  // by one.
  if (AGestionECTS) return;
  auto* Bulletins = BaseXi()->ChercherTable<TXiBulletin>();
  // A base without bulletins has nothing to follow up; the setting itself is already stored.
  if (!Bulletins) return;
  for (const Cardinal N : Bulletins->ListeNumeros()) {
    TypeBulletin B;
    Bulletins->LireArticleExistant(N, B);
    // Bulletins that do not show ECTS are left alone, which saves a modification that would change
    // nothing.
    if (!B.AfficherECTS) continue;
    B.AfficherECTS = false;
    // The bulletin goes through its service here, whereas ModifierAfficherMoyenneGenerale writes
    // its own bulletin flag straight to the table. The service is looked up only once a bulletin
    // really has to change.
    ServiceRecense<IServiceBulletin>(ListeProxies())->Modifier(N, B);
  }
}
void TServiceParametresConfiguration::ModifierMiseAJourBrevet(Boolean A) {
  Objet<TParametresConfiguration>().SetMiseAJourBrevet(A);
}

// ---- Contacts

void TServiceParametresContact::ModifierIndicatifTelephonique(const String& AIndicatifTelephonique,
                                                              Boolean AMiseAjourDonnees) {
  // The rewriting of the contact details and the storing of the new prefix form one transaction,
  // so that the numbers and the setting they refer to change together.
  DansTransaction(this, [&] {
    TParametresContact& Contact = Objet<TParametresContact>();
    // Without this option the new prefix is just stored and the existing telephone numbers keep
    // the one they have.
    if (AMiseAjourDonnees) {
      // The old prefix is read from the settings at this moment, so the call has to come before
      // the setter at the end: afterwards old and new would be the same. The option makes the
      // operation go on past contact details that fail.
      const TRef<IResultat> R = ServiceRecense<IServiceCoordonnees>(ListeProxies())->MettreAJourIndicatifsTelephonique(
          Contact.GetIndicatifTelephonique(), AIndicatifTelephonique, OOT_ContinuerSiErreur);
      // A result that does not offer this interface has no list of failures to give, and then
      // nothing is logged.
      if (const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R)) {
        TCardinalDynArray Numeros;
        Partiel->GetNumerosEnErreur(Numeros);
        // A partial result can come without failures; only a list with entries is worth a warning.
        if (!Numeros.empty()) {
          String Liste;
          // The numbers are joined with a comma between them and none in front: failures on 4, 9
          // and 12 give "4, 9, 12", and the event's title announces 3 contact details.
          for (const Cardinal N : Numeros) Liste += (Liste.empty() ? u"" : u", ") + IntToStr(static_cast<Int64>(N));
          AjouterEvenementSiPublie(u"Base", u"Avertissement",
                                   u"Indicatif téléphonique inchangé pour " + IntToStr(static_cast<Int64>(Numeros.size())) +
                                       u" coordonnée(s)",
                                   Liste, 1);
        }
      }
    }
    // The prefix is stored even when some contact details were refused: those failures end as a
    // warning in the event log and not as an exception.
    Contact.SetIndicatifTelephonique(AIndicatifTelephonique);
  });
}

// ---- Absence statistics

void TServiceParametresDEP::ModifierSeuilDEP(Double A) { Objet<TParametresDEP>().SetSeuilDEP(A); }
void TServiceParametresDEP::ModifierNbDemiJourneesOuvrees(Integer A) { Objet<TParametresDEP>().SetNbDemiJourneesOuvrees(A); }
void TServiceParametresDEP::ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, Boolean AOnAjoute) {
  // The half-day becomes an index for the parameter object, and AOnAjoute is passed on untouched:
  // this one method serves both values of the flag, so callers must give it each time.
  Objet<TParametresDEP>().SetJourFermeture(static_cast<Cardinal>(ADemiJournee), AJour, AOnAjoute);
}

// ---- National exports and import

void TServiceParametresExportNotanet::ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees A) {
  Objet<TParametresExportNotanet>().SetOptionExportMMNonCalculees(A);
}
void TServiceParametresExportNotanet::ModifierOptionExportMMFacultative(Boolean A) {
  Objet<TParametresExportNotanet>().SetOptionExportMMFacultative(A);
}
void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(Boolean A) { Objet<TParametresGEP>().SetConformiteMEFSDepuisGEP(A); }
void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(Cardinal A) {
  Objet<TParametresGEP>().SetNumeroServiceGEPAGenerer(A);
}
void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(Boolean A) {
  Objet<TParametresGEP>().SetBaseCreeeAPartirDePROECO(A);
}
void TServiceParametresGEP::ModifierVersionImportGEP(TypeVersionImportGEP A) { Objet<TParametresGEP>().SetVersionImportGEP(A); }

// ---- Grid

namespace {

// The free half-days rebuilt when the day of rank ARang among the open days opens (a cleared
// entry there, the later ones one rank up, the last dropped) or closes (the later ones one rank
// down, the last rank cleared).
TypeDemiJoursLibres JoursLibresDecales(const TypeDemiJoursLibres& AJours, Integer ARang, bool AOuverture) {
  // The result starts out cleared, and this is what clears the entry of a day that opens, or the
  // last rank when a day closes: neither is written by the loops below.
  TypeDemiJoursLibres R{};
  for (size_t D = 0; D < AJours.size(); ++D) {
    const auto& Avant = AJours[D];
    auto& Apres = R[D];
    // The ranks before the day concerned keep their place. The second condition keeps the copy
    // inside the seven columns whatever rank is given.
    for (Integer K = 0; K < ARang && K < 7; ++K) Apres[K] = Avant[K];
    if (AOuverture) {
      // With the entries a b c d e f g and a day opening at rank 2, the result is a b, cleared, c
      // d e f: g has no column left and is dropped.
      for (Integer K = ARang; K + 1 < 7; ++K) Apres[K + 1] = Avant[K];
    } else {
      // With the same entries and the day of rank 2 closing, c disappears and the result is a b d
      // e f g followed by a cleared entry.
      for (Integer K = ARang; K + 1 < 7; ++K) Apres[K] = Avant[K + 1];
    }
  }
  return R;
}

void StockerJoursLibres(TParametresGrille& AGrille, const TypeDemiJoursLibres& AJours) {
  // The parameter object takes one cell at a time, so the whole table is written, half-day by
  // half-day and over all seven columns, including the cleared ones; skipping those would leave
  // old values behind.
  for (Cardinal D = 0; D < AJours.size(); ++D)
    for (Cardinal J = 0; J < 7; ++J) AGrille.SetJourLibre(D, J, AJours[D][J]);
}

}  // namespace

TDateTime DebutSemaine(TDateTime ADate, Integer APremierJour) {
  // The time of day is dropped first, so that the result is the start of a day and can be compared
  // with other whole dates.
  const Double Jour = std::floor(static_cast<Double>(ADate));
  // This goes back to the latest first day of the week on or before the date. With weekday 3 and
  // first day 1 it goes back 2 days; with weekday 1 and first day 6, (1 - 6 + 7) % 7 is also 2.
  // Adding 7 keeps the value positive when the weekday is smaller than the first day.
  return TDateTime(Jour - ((TParametresGrille::JourDeSemaine(ADate) - APremierJour + 7) % 7));
}

void TServiceParametresGrille::ModifierJourOuvre(Cardinal AIndiceJour, Boolean AEstOuvre) {
  // The free half-days are kept by rank among the open days, not by weekday. Opening or closing a
  // day therefore moves the entries of the open days after it, and this method keeps the two
  // tables in step.
  TParametresGrille& G = Objet<TParametresGrille>();
  VerifierIndice(AIndiceJour, 0, 6, u"Jour");
  TypeJoursOuvres J = G.GetJoursOuvres();
  // The comparison must be made before the new value is put in J, or it would never find a
  // difference.
  const bool Change = J[AIndiceJour] != AEstOuvre;
  J[AIndiceJour] = AEstOuvre;
  G.SetJoursOuvres(J);
  // A call that repeats the present state stops here: shifting again would move the free half-days
  // of the later days by one rank too many.
  if (!Change) return;
  Integer Rang = 0;
  // The rank is the number of open days before this one. If index 0 is closed and index 1 open,
  // the day of index 2 has rank 1. The day itself is not counted, so it does not matter that J
  // already holds its new state.
  for (Cardinal I = 0; I < AIndiceJour; ++I)
    if (J[I]) ++Rang;
  StockerJoursLibres(G, JoursLibresDecales(G.GetJoursLibres(), Rang, AEstOuvre));
}
void TServiceParametresGrille::ModifierPlacesParSequence(Cardinal A) { Objet<TParametresGrille>().SetPlacesParSequence(A); }
void TServiceParametresGrille::ModifierSequencesParJour(Cardinal A) { Objet<TParametresGrille>().SetSequencesParJour(A); }
void TServiceParametresGrille::ModifierDureeSequence(Double A) { Objet<TParametresGrille>().SetDureeSequence(A); }
void TServiceParametresGrille::ModifierPremierJourSemaine(Cardinal AValeur, Boolean AAvecMiseAjourBase) {
  TParametresGrille& G = Objet<TParametresGrille>();
  VerifierIndice(AValeur, 1, 7, u"Premier jour de la semaine");
  // The shift is the old first day minus the new one, so it is taken before the setter overwrites
  // the old one. The conversion to signed integers is needed because the difference can be
  // negative, for instance 1 - 7 = -6.
  const Integer D = static_cast<Integer>(G.GetPremierJourSemaine()) - static_cast<Integer>(AValeur);
  G.SetPremierJourSemaine(AValeur);
  const TypeJoursOuvres Avant = G.GetJoursOuvres();
  TypeJoursOuvres Ouverts{};
  // The open days are indexed from the first day of the week, so they turn with it. From first day
  // 1 to 7, D is -6: the old index 6 goes to 0 and the old index 0 goes to 1. The added 7 is
  // needed because the remainder of a negative number is negative in C++.
  for (Integer I = 0; I < 7; ++I) Ouverts[((I + D) % 7 + 7) % 7] = Avant[I];
  G.SetJoursOuvres(Ouverts);
  Integer N = 0;
  for (const Boolean O : Ouverts)
    if (O) ++N;
  // Without an open day the remainder by N below would be a division by zero, so the free
  // half-days are then left alone.
  if (N > 0) {
    const TypeDemiJoursLibres Libres = G.GetJoursLibres();
    TypeDemiJoursLibres R = Libres;
    for (size_t Ligne = 0; Ligne < Libres.size(); ++Ligne)
      for (Integer I = 0; I < N; ++I) R[Ligne][((I + D) % N + N) % N] = Libres[Ligne][I];
    StockerJoursLibres(G, R);
  }
  // Up to here only the grid has changed. The school year follows only on request.
  if (!AAvecMiseAjourBase) return;
  const TParametresAnnee& Annee = Objet<TParametresAnnee>();
  // The start of the week that contains the year's first date, reckoned with the new first day.
  // GetPremiereDate is the date itself, GetPremiereDateSemaine the start of its week as currently
  // stored.
  const TDateTime Debut = DebutSemaine(Annee.GetPremiereDate(), static_cast<Integer>(AValeur));
  // If the stored first week already begins on that day, the year has nothing to adjust and the
  // service is not called.
  if (std::floor(static_cast<Double>(Annee.GetPremiereDateSemaine())) == static_cast<Double>(Debut)) return;
  // The last day of the week that contains the year's last date: the start of that week plus 6.
  const Double FinSemaineDerniere = static_cast<Double>(DebutSemaine(Annee.GetDerniereDate(), static_cast<Integer>(AValeur))) + 6;
  // 364 days are 52 weeks, so the test asks whether the year reaches a 53rd week. Counting from a
  // start at day 0, a last week from 364 to 370 gives true, while one from 357 to 363 gives false.
  const Boolean AffecterDerniere = static_cast<Double>(Debut) + 364 <= FinSemaineDerniere;
  // The first date is handed back as it was; what has moved is the week it belongs to. The year's
  // own service does the work, and the new first day has to be stored by then.
  GetServiceParametresAnnee(ListeProxies())->AffecterPremiereDate(Annee.GetPremiereDate(), AffecterDerniere, false, false, true);
}
void TServiceParametresGrille::ModifierJoursConcernesDemiPension(Cardinal AJour, Boolean AValeur) {
  // The next methods on the half-board pass straight to the grid's parameters, with no range check
  // here on the day or service given.
  Objet<TParametresGrille>().SetJourConcerneDemiPension(AJour, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) {
  Objet<TParametresGrille>().SetRemplissageServiceDemiPension(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceActif(Cardinal AService, Boolean AValeur) {
  Objet<TParametresGrille>().SetServiceDemiPensionActif(AService, AValeur);
}
void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(Cardinal AService) {
  Objet<TParametresGrille>().DesactiverServicesDemiPensionDepuis(AService);
}
void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  Objet<TParametresGrille>().SetEffectifServiceDemiPension(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  Objet<TParametresGrille>().SetServiceDemiPensionDebutFin(AService, ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  Objet<TParametresGrille>().SetDemiPensionDebutFin(ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionActivations(Boolean AActivation, Boolean AActivationRepartition) {
  Objet<TParametresGrille>().SetDemiPensionActivations(AActivation, AActivationRepartition);
}
void TServiceParametresGrille::ModifierJourneeContinue(Boolean A) { Objet<TParametresGrille>().SetJourneeContinue(A); }
void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, Boolean AValeur) {
  Objet<TParametresGrille>().SetInterClasseActive(AInterClasse, AValeur);
}
void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur) {
  Objet<TParametresGrille>().SetPlaceInterClasse(AInterClasse, AValeur);
}
void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, Boolean AVAleur) {
  // AJour is a column of the same table that ModifierJourOuvre shifts, so a value set here moves
  // to another column when an earlier day is opened or closed later.
  Objet<TParametresGrille>().SetJourLibre(static_cast<Cardinal>(ADemiJour), AJour, AVAleur);
}
void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(Boolean A) {
  Objet<TParametresGrille>().SetAvecHeuresPleinesApresMidi(A);
}
void TServiceParametresGrille::ModifierGrilleImposeeparKRT(Boolean A) { Objet<TParametresGrille>().SetGrilleImposeeParKRT(A); }
void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(Cardinal A) {
  Objet<TParametresGrille>().SetPlaceDemiJourneeAbsence(A);
}

// ---- Automatic import of the timetabling product

namespace {

template <class F>
void ChangerLectureAuto(TParametresTachesAuto& ATaches, F&& AChanger) {
  // All the settings of the automatic import sit in one record. The change is made on a copy that
  // replaces the original only at the end, so the fields AChanger does not touch keep their values
  // and an exception inside it stores nothing.
  TypeParametresLectureAutoKrT L = ATaches.GetParametresLectureAutoKrT();
  AChanger(L);
  ATaches.SetParametresLectureAutoKrT(L);
}

}  // namespace

void TServiceParametresImportKrt::ModifierFrequenceDActivation(TypeFrequenceDActivation A) {
  // This service has no parameter object of its own: its settings are part of the automatic tasks'
  // parameters, which TServiceParametresTachesAuto changes too.
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.FrequenceDActivation = A; });
}
void TServiceParametresImportKrt::ModifierHeureImport(TDateTime A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.HeureImport = A; });
}
void TServiceParametresImportKrt::ModifierIntervalleDImport(Cardinal A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.IntervalleDImport = A; });
}
void TServiceParametresImportKrt::ModifierRepertoireDeLecture(const String& A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.RepertoireDeLecture = A; });
}
void TServiceParametresImportKrt::ModifierDateGenerationKrT(TDateTime ADateGenerationKrT, Cardinal AIndice) {
  // Here the index counts from 0, unlike the suspension slots of the configuration: the last one
  // accepted is NombreDatesGeneration - 1. The check comes before the record is copied, so a bad
  // index changes nothing.
  VerifierIndice(AIndice, 0, TypeParametresLectureAutoKrT::NombreDatesGeneration - 1, u"Date de génération");
  ChangerLectureAuto(Objet<TParametresTachesAuto>(),
                     [&](TypeParametresLectureAutoKrT& L) { L.DateGenerationKrT[AIndice] = ADateGenerationKrT; });
}
void TServiceParametresImportKrt::ModifierDateTimeProchainImportAutoKrT(TDateTime A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(),
                     [&](TypeParametresLectureAutoKrT& L) { L.DateTimeProchainImportAutoKrT = A; });
}
void TServiceParametresImportKrt::AjouterMessageDAlerteImportAutoKrT(TypeMessageAlerteImportAutoKrT A) {
  // Messages add up: this one joins those already recorded, and they stay until
  // ViderMessagesDAlerteImportAutoKrT clears them all at once.
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.MessagesDAlerte.Inclure(A); });
}
void TServiceParametresImportKrt::ViderMessagesDAlerteImportAutoKrT() {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.MessagesDAlerte = {}; });
}
void TServiceParametresImportKrt::ModifierImportAutomatiqueDe(TypeImportAutomatique A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.ImportAutomatiqueDe = A; });
}
void TServiceParametresImportKrt::ModifierIgnorerGAEV(Boolean A) {
  ChangerLectureAuto(Objet<TParametresTachesAuto>(), [&](TypeParametresLectureAutoKrT& L) { L.IgnorerGAEV = A; });
}

// ---- Printing

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(Boolean A) {
  Objet<TParametresImpression>().SetImprimerMoyenneGenerale(A);
}
void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(Boolean A) {
  Objet<TParametresImpression>().SetImpressionAlarmeSurNombrePages(A);
}
void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) {
  // A threshold of 0 is ignored without an error and the previous one stays. The alarm is switched
  // off by its own flag, in the method above, and not by a zero here.
  if (ASeuilAlarme != 0) Objet<TParametresImpression>().SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}
void TServiceParametresImpression::ModifierParamImpServicesReleve(Boolean AImprimerAnnotation,
                                                                  TypeOptionsImpressionServiceReleve AOptionsService,
                                                                  TypeOptionsImpressionServiceReleve AOptionsSousService) {
  // The arguments change places: the annotation flag comes first in the call but last in the
  // record. The options of services and sub-services have the same type, so the compiler would not
  // notice if those two were swapped.
  Objet<TParametresImpression>().SetParamImpServicesReleve({AOptionsService, AOptionsSousService, AImprimerAnnotation});
}
void TServiceParametresImpression::ModifierParamImpBulletin(Boolean AImprimerAnnotation,
                                                            TypeOptionsImpressionServiceBulletin AOptionsService,
                                                            TypeOptionsImpressionServiceBulletin AOptionsSousService) {
  // The same change of order as for the mark statements above, with the bulletin's own option
  // type.
  Objet<TParametresImpression>().SetParamImpBulletin({AOptionsService, AOptionsSousService, AImprimerAnnotation});
}

// ---- Hour labels

void TServiceParametresLibelle::ModifierLibelleSemaineA(const String& A) { Objet<TParametresLibelle>().SetLibelleSemaineA(A); }
void TServiceParametresLibelle::ModifierLibelleSemaineB(const String& A) { Objet<TParametresLibelle>().SetLibelleSemaineB(A); }
void TServiceParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire) {
  Objet<TParametresLibelle>().SetHeureLibelleHoraire(APosition, APlace, AHoraire);
}
void TServiceParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                          const String& AStrHeure) {
  Objet<TParametresLibelle>().SetStrLibelleHoraire(APosition, APlace, AStrHeure);
}
void TServiceParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace,
                                                                    TypeSortie ATypeSortie, Boolean AVisible) {
  Objet<TParametresLibelle>().SetAfficherHeureLibelleHoraire(APosition, APlace, ATypeSortie, AVisible);
}
void TServiceParametresLibelle::RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage,
                                                     Boolean ARepercuter, Boolean ADepuisSaisie, TDateTime AHoraire) {
  // The filling is done by the parameter object. Unlike the setters around it, this call starts
  // from a place and can concern more than one label, with ARepercuter and ADepuisSaisie passed on
  // as given.
  Objet<TParametresLibelle>().RemplirLibelleHeures(APlaceDebut, APositionPlage, ARepercuter, ADepuisSaisie, AHoraire);
}
void TServiceParametresLibelle::ModifierStrSequence(Cardinal APlace, const String& AValeur) {
  Objet<TParametresLibelle>().SetStrSequence(APlace, AValeur);
}
void TServiceParametresLibelle::ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, Boolean AValeur) {
  Objet<TParametresLibelle>().SetAffichageSequence(APlace, ATypeSortie, AValeur);
}
void TServiceParametresLibelle::RemplirSequencesParDefaut() { Objet<TParametresLibelle>().RemplirSequencesParDefaut(); }

// ---- Marks

void TServiceParametresNotation::ModifierGenreQuillexParDefaut(TypeGenreQuillex A) {
  // What this service calls Quillex is held under the name HyperNote in the parameter object, here
  // and for the two gaps that follow; a search for one name misses the other.
  Objet<TParametresNotation>().SetGenreHyperNoteParDefaut(A);
}
void TServiceParametresNotation::ModifierEcartQuillexHaut(Cardinal A) { Objet<TParametresNotation>().SetEcartHyperNoteHaut(A); }
void TServiceParametresNotation::ModifierEcartQuillexBas(Cardinal A) { Objet<TParametresNotation>().SetEcartHyperNoteBas(A); }
void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(Boolean AAfficher) {
  // The setting and the bulletins that repeat it change in one transaction, so that they do not
  // end up disagreeing.
  DansTransaction(this, [&] {
    TParametresNotation& Notation = Objet<TParametresNotation>();
    Notation.SetAfficherMoyenneGenerale(AAfficher);
    auto* Bulletins = BaseXi()->ChercherTable<TXiBulletin>();
    // This leaves only the function run in the transaction: the setting stored just before stays,
    // and a base without bulletins is not an error.
    if (!Bulletins) return;
    // The value is read back from the settings, so the bulletins receive what the parameter object
    // really holds after the setter.
    const Boolean Valeur = Notation.GetAfficherMoyenneGenerale();
    for (const Cardinal N : Bulletins->ListeNumeros()) {
      TypeBulletin B;
      Bulletins->LireArticleExistant(N, B);
      // Unlike the ECTS flag, this one is aligned in both directions, on and off, so a bulletin's
      // own different choice is lost. Those that already agree are not written.
      if (B.AfficherMoyenneGenerale == Valeur) continue;
      B.AfficherMoyenneGenerale = Valeur;
      Bulletins->Modifier(N, B);
    }
  });
}
void TServiceParametresNotation::ModifierResultatAfficherRegroupement(Boolean A) {
  Objet<TParametresNotation>().SetResultatAfficherRegroupement(A);
}
void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation A) {
  Objet<TParametresNotation>().SetNotationParDefaut(A);
}
void TServiceParametresNotation::ModifierBaremeServiceNotation(Cardinal A) {
  Objet<TParametresNotation>().SetBaremeServiceNotation(A);
}
void TServiceParametresNotation::ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation, Cardinal ATailleMax) {
  // The largest sizes are held in one table with an entry per kind of comment. It is copied and
  // given back whole, so the other kinds keep their limits.
  TypeTaillesMaxAppreciation T = Objet<TParametresNotation>().GetTailleMaxAppreciation();
  T[AGenreAppreciation] = ATailleMax;
  Objet<TParametresNotation>().SetTailleMaxAppreciation(T);
}
void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(Boolean A) {
  Objet<TParametresNotation>().SetAfficherMoyenneAnnuelleDesServices(A);
}
void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(Boolean A) {
  Objet<TParametresNotation>().SetAfficherMoyenneGeneraleSuiviPluriannuel(A);
}
void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(Boolean A) {
  Objet<TParametresNotation>().SetAfficherAbbreviationNiveauDAcquisition(A);
}

// ---- Forecasts

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(Boolean A) {
  // The calculation by class and the hidden columns share the preferences record; the two methods
  // that change them each read it first so as not to reset the other.
  TypePreferencesPrevisionnel P = Objet<TParametresPrevisionnel>().GetPreferences();
  P.CalculParClassePrev = A;
  Objet<TParametresPrevisionnel>().SetPreferences(P);
}
void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(TypeOptionsColService A) {
  TypePreferencesPrevisionnel P = Objet<TParametresPrevisionnel>().GetPreferences();
  P.ColsMasquees = A;
  Objet<TParametresPrevisionnel>().SetPreferences(P);
}
void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(Boolean A) {
  Objet<TParametresPrevisionnel>().SetAffecterServicesSansDiscipline(A);
}
void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(Boolean A) {
  Objet<TParametresPrevisionnel>().SetTenirCompteIndisposRepartition(A);
}
void TServiceParametresPrevisionnel::ModifierTotalDGH(Double A) { Objet<TParametresPrevisionnel>().SetTotalDGH(A); }
void TServiceParametresPrevisionnel::ModifierTotalHS(Double A) { Objet<TParametresPrevisionnel>().SetTotalHS(A); }
void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(Cardinal A) {
  Objet<TParametresPrevisionnel>().SetNombreElevesParClasseParDefaut(A);
}
void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(Cardinal A) {
  Objet<TParametresPrevisionnel>().SetNombreElevesParGroupeParDefaut(A);
}

// ---- Properties and statistics

void TServiceParametresPropriete::ModifierNomBaseVeltrac(const String& A) { Objet<TParametresPropriete>().SetNomBase(A); }
void TServiceParametresPropriete::ModifierDateDerniereModification(TDateTime A) {
  Objet<TParametresPropriete>().SetDateDerniereModification(A);
}
void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime A) {
  Objet<TParametresPropriete>().SetDateDerniereMAJSMS(A);
}
void TServiceParametresPropriete::ModifierDateCNIL(TDateTime A) { Objet<TParametresPropriete>().SetDateCNIL(A); }
void TServiceParametresPropriete::ModifierDateReceptCNIL(TDateTime A) { Objet<TParametresPropriete>().SetDateReceptionCNIL(A); }

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(Boolean A) {
  Objet<TParametresStatistiques>().SetCompterTrousAutourDPProf(A);
}
void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(Boolean A) {
  Objet<TParametresStatistiques>().SetCompterTrousAutourDPClasse(A);
}

// ---- Identity pictures

namespace {

// The stream from its start as a bitmap that the pictures' reader accepts; an empty stream an
// empty bitmap.
TBitmap BitmapDeFlux(TFluxSerialisable* AFlux) {
  TBitmap B;
  // No stream and an empty stream both give an empty bitmap. They are not errors: this is how a
  // caller removes a signature or a stamp.
  if (!AFlux || AFlux->GetSize() == 0) return B;
  // The size is tested before loading, so an oversized image is refused without being read into
  // memory.
  if (AFlux->GetSize() > CTailleFichierImageMaximum) throw EInvalidGraphic(u"Image bitmap trop grande");
  // The caller may have just written the stream and left its position at the end; without this the
  // load would start from there.
  AFlux->SetPosition(0);
  B.ChargerDepuisFlux(*AFlux);
  TBitmapImage Image;
  // The decoding serves only as a test, and its result is thrown away: what is returned is the
  // bitmap with its bytes as they came. Data that cannot be read is refused now and not later,
  // when the picture is drawn.
  if (!LireBmp(B.Octets().data(), B.Octets().size(), Image)) throw EInvalidGraphic(u"Image bitmap incorrecte");
  return B;
}

}  // namespace

void TServiceParametresIdentite::ModifierBitmapSignature(TFluxSerialisable* AValue) {
  // The conversion runs before the setter is called, so a picture that is refused raises and the
  // present signature stays. The deputy's signature and the stamp work the same way.
  Objet<TParametresIdentite>().SetBitmapSignature(BitmapDeFlux(AValue));
}
void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
  Objet<TParametresIdentite>().SetBitmapSignatureAdj(BitmapDeFlux(AValue));
}
void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
  Objet<TParametresIdentite>().SetBitmapCachet(BitmapDeFlux(AValue));
}

// ---- Parts and groups

void TServiceParametresRessources::ModifierNommageParties(
    Boolean APrefixerAvecClasse, Boolean APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille,
    const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers,
    const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers, const String& APartitionGarconsFilles,
    const String& APartitionArbitraire, Boolean APrefixerPartiesDblAvecClasse, const String& ASuffixePartiesDbl) {
  // The whole naming record is replaced, filled by position in the order of the parameters. Many
  // neighbours are strings, so two of them swapped would compile and only show in the names
  // produced.
  Objet<TParametresRessources>().SetNommageParties(
      {APrefixerAvecClasse, APrefixerAvecMatiere, APrefixeStd, ANomPartieFille, ANomPartieGarcon, ANomPartie1Tiers,
       ANomPartie2Tiers, APartitionDedoublement, APartitionUnTiersDeuxTiers, APartitionGarconsFilles,
       APartitionArbitraire, APrefixerPartiesDblAvecClasse, ASuffixePartiesDbl});
}
void TServiceParametresRessources::ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                                                          const String& ASuffixeNom) {
  TypeNommageGroupe N;
  // Only the first pattern of the list is kept, the others are ignored. With an empty list the
  // pattern of a new record is stored, so the previous one is not preserved.
  if (!APatternNommageGroupe.empty()) N.PatternNom = APatternNommageGroupe.front();
  N.SuffixeNom = ASuffixeNom;
  Objet<TParametresRessources>().SetNommageGroupes(N);
}
void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(Double A) {
  Objet<TParametresRessources>().SetQuotiteProfesseurParDefaut(A);
}

// ---- Automatic tasks

namespace {

// Both automatic exports build their common settings here, so a field added to the record is
// filled in one place. The period arrives as a number and is turned into a duration.
TypeParametresExportAutoVT ExportDe(Boolean AActiver, TypeModificationsExportAutoVT ATypeModif, Boolean AExportOnSave,
                                    Boolean AExportPourTousEtabs, Cardinal AHeureExport, Boolean AHeureFixe,
                                    Double APeriodeExport) {
  return {AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe,
          TypeDuree::Creer(APeriodeExport)};
}

}  // namespace

void TServiceParametresTachesAuto::ModifierExportationVelTrac(Boolean ACS, Boolean AActiver,
                                                              TypeModificationsExportAutoVT ATypeModif,
                                                              Boolean AExportOnSave, Boolean AExportPourTousEtabs,
                                                              Cardinal AHeureExport, Boolean AHeureFixe,
                                                              Double APeriodeExport) {
  Objet<TParametresTachesAuto>().SetParametresExportVT(
      ACS, ExportDe(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe, APeriodeExport));
}
void TServiceParametresTachesAuto::ModifierSauvegardeKRT(Boolean ACS, Boolean ASauvegardeActive,
                                                         Integer AFrequenceSauvegarde, const String& ARepertoireSauvegarde,
                                                         Integer ACompteurDerniereSauvegarde,
                                                         TDateTime ADateDerniereSauvegarde) {
  // These settings go to the backup record chosen with ACS; the method after it fills a separate
  // one, which has no such choice.
  Objet<TParametresTachesAuto>().SetParametresSauvegardeKRT(
      ACS, {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde, ACompteurDerniereSauvegarde,
            ADateDerniereSauvegarde});
}
void TServiceParametresTachesAuto::ModifierSauvegardeVeltrac(Boolean ASauvegardeActive, Integer AFrequenceSauvegarde,
                                                             const String& ARepertoireSauvegarde,
                                                             Integer ACompteurDerniereSauvegarde,
                                                             TDateTime ADateDerniereSauvegarde) {
  Objet<TParametresTachesAuto>().SetParametresSauvegarde(
      {ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde, ACompteurDerniereSauvegarde,
       ADateDerniereSauvegarde});
}
void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(Boolean ACS, Integer ACompteurDerniereSauvegarde) {
  // The counter can be moved on alone, without giving the frequency, folder and date again as
  // ModifierSauvegardeKRT requires.
  Objet<TParametresTachesAuto>().SetCompteurSauvegardeKRT(ACS, ACompteurDerniereSauvegarde);
}
void TServiceParametresTachesAuto::ModifierArchivageKRT(Boolean ACS, Boolean AActivation,
                                                        TypeOptionsArchivage AOptionsArchivage, Cardinal AHeureArchivage,
                                                        const String& ARepertoire, Cardinal ANombreMax) {
  Objet<TParametresTachesAuto>().SetParametresArchivageKRT(
      ACS, {AActivation, AOptionsArchivage, AHeureArchivage, ARepertoire, ANombreMax});
}
void TServiceParametresTachesAuto::ModifierArchivageVeltrac(Boolean AArchivageActif, TDateTime AHeureArchivage,
                                                            Cardinal ANombreArchives, const String& ARepertoireArchivage,
                                                            TDateTime ADateProchainArchivage, Boolean AAvecPhoto,
                                                            Boolean AAvecLettreType, Boolean AAvecDocJoint) {
  // The order of the values follows the record, which differs from the one used for
  // ModifierArchivageKRT: here the hour is a TDateTime and the number of archives comes before the
  // folder.
  Objet<TParametresTachesAuto>().SetParametresArchivage({AArchivageActif, AHeureArchivage, ANombreArchives,
                                                         ARepertoireArchivage, ADateProchainArchivage, AAvecPhoto,
                                                         AAvecLettreType, AAvecDocJoint});
}
void TServiceParametresTachesAuto::ModifierExportationSocleEnt(Boolean ACS, Boolean AActiver,
                                                               TypeModificationsExportAutoVT ATypeModif,
                                                               Boolean AExportOnSave, Boolean AExportPourTousEtabs,
                                                               Cardinal AHeureExport, Boolean AHeureFixe,
                                                               Double APeriodeExport,
                                                               TypeSocleEntPartenaire ASocleEntPartenaire) {
  TypeParametresExportSocleEnt E;
  // The settings of this export extend those of the ordinary one. The cast assigns just the common
  // part, which ExportDe has built, and the partner is then added on its own.
  static_cast<TypeParametresExportAutoVT&>(E) =
      ExportDe(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe, APeriodeExport);
  E.SocleEntPartenaire = ASocleEntPartenaire;
  Objet<TParametresTachesAuto>().SetParametresExportSocleEnt(ACS, E);
}
void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
  String RNE, Message;
  // The establishment's number is looked up only when the search by product id needs it. It stays
  // empty if the base has no such table or no main establishment, a number of 0 meaning none, and
  // the check below then has to judge with an empty number.
  if (AInfo.RechercheParIdProduit)
    if (auto* Etablissements = BaseXi()->ChercherTable<TXiEtablissementBase>())
      if (const Cardinal N = Etablissements->GetNumeroEtablissementPrincipal())
        RNE = Etablissements->Lire(N).NumeroRNESconet;
  // The check reports through Message and not by its return value here: a text left in it means
  // the details are refused, and it becomes the text of the exception.
  VerifierInfoExportCasIdProduit(AInfo, RNE, Message);
  if (!Message.empty()) throw Exception(Message);
  // Reached only when the check has left no message, so refused details never replace the stored
  // ones.
  Objet<TParametresTachesAuto>().SetInfoExportCasIdProduit(AInfo);
}

// ---- Imports

void TServiceGestionImportation::VerouillerLeVerificateur() {}
// Locking and unlocking both have empty bodies: the calls are accepted and change nothing, so here
// their order and pairing have no effect.
void TServiceGestionImportation::DeverouillerLeVerificateur() {}
// The school base's own purge: the addresses, login records, teachers' and classes' constraints,
// course contents and homework that nothing references (a deletion refused skipped), then the
// medical files no student references with their links to medical information.
void TServiceGestionImportation::SupprimerLesArticlesOrphelins() { BaseXi()->PurgerArticlesNonReferences(); }

}  // namespace qv
