/*
 * Carries records from a source base into the served one, with a routine for each kind of record.
 * What links the routines is the translator's pairs of numbers: EnregistrerPaire stores a source
 * number with its served number, and Traduire reads it back for the records that refer to it.
 * Referenced kinds must therefore come first: letter and SMS templates before reasons, students
 * and reasons before absences, absences and latenesses before their follow-ups. ImporterCours can
 * do without that order because it also looks up references by content. A reference without a pair
 * becomes 0, and each routine decides whether the record can live without it.
 */
#include "imports/bases/viescolaire/VltFonctionsImportDonneesD1AutreBase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "imports/bases/viescolaire/VltImportAbsence.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/core/ServiceCoursVlt.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/lists/ServiceFonctionPersonnel.interface.h"
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/stored/communication/Type_OptionVisibiliteMessage.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

// The holiday periods of a base, by start.
std::vector<std::pair<TDateTime, TDateTime>> Feries(TBaseXiDor* ABase) {
  // A missing base gives an empty list, the same result as a base without holidays.
  std::vector<std::pair<TDateTime, TDateTime>> R;
  if (!ABase) return R;
  const TXiJourFerie& T = *ABase->Table<TXiJourFerie>();
  for (Cardinal N : T.ListeNumerosParIdent()) R.emplace_back(T.Lire(N).DateDebut, T.Lire(N).DateFin);
  std::sort(R.begin(), R.end());
  return R;
}

}  // namespace

// Sorting makes the comparison independent of record order, but the periods must match one for
// one: a holiday from the 1st to the 10th differs from the same days entered as 1st to 5th and 6th
// to 10th.
bool TImportateurDonneesAutreBase::JoursFeriesIdentiques() const { return Feries(BaseXiSrc()) == Feries(BaseXiDest()); }

// Returns 0 for three cases that callers treat alike: no reference in the source, no translator,
// or no pair stored for that number. A source number is thus never handed back as if it were valid
// in the served base.
Cardinal TImportateurDonneesAutreBase::Traduire(const TClasse& ATable, Cardinal ANumeroSrc) const {
  Cardinal Dest = 0;
  if (ANumeroSrc == 0 || !Translateur() || !Translateur()->Traduire(ATable, ANumeroSrc, Dest)) return 0;
  return Dest;
}

// A served number of 0 means "not found or not created" and is not stored, so a later Traduire on
// the same source number gives 0. Callers can pass the result of a search without testing it.
void TImportateurDonneesAutreBase::EnregistrerPaire(const TClasse& ATable, Cardinal ACleSrc, Cardinal ACleDest) {
  if (ACleDest != 0 && Translateur()) Translateur()->AjouterCorrespondance(ATable, ACleSrc, ACleDest);
}

// ---------------------------------------------------------------------------------------------
// Found only

void TImportateurDonneesAutreBase::ImporterEleve(const TypeEleve& AEleve, Cardinal ACleSrc) {
  // A student is matched, never created: without a match no pair is stored, and the absences,
  // latenesses and exemptions of that student are then skipped. The searches go on only while
  // nothing is found, first the two by name and birth date, then the one by national number, which
  // is tried only when the source has one, since an empty number identifies nobody.
  const TXiEleve& Eleves = *BaseXiDest()->Table<TXiEleve>();
  const TDateTime Naissance = AEleve.InfoNaissance.Date;
  Cardinal N = Eleves.ChercherParIdentite(AEleve.Nom, AEleve.Prenom, true, Naissance);
  if (N == 0) N = Eleves.ChercherParNomPrenomNaissance(AEleve.Nom, AEleve.Prenom, Naissance);
  if (N == 0 && !AEleve.NumeroNational.empty()) N = Eleves.ChercherParNumeroNational(AEleve.NumeroNational);
  EnregistrerPaire(TXiEleve::Classe(), ACleSrc, N);
}

// Both label and code must be equal; two subjects sharing only the label are different. The first
// match in list order wins, and 0 means none. ImporterCours calls this search too, for a subject
// that has no pair yet.
Cardinal TImportateurDonneesAutreBase::MatiereServie(const TypeMatiere& AMatiere) const {
  const TXiMatiere& Matieres = *BaseXiDest()->Table<TXiMatiere>();
  for (Cardinal N : Matieres.ListeNumerosParIdent())
    if (Matieres.Lire(N).Libelle == AMatiere.Libelle && Matieres.Lire(N).Code == AMatiere.Code) return N;
  return 0;
}

// The second search by name runs only if the first finds nothing; 0 means that neither did.
Cardinal TImportateurDonneesAutreBase::ClasseServie(const TypeClasse& AClasse) const {
  const TXiClasse& Classes = *BaseXiDest()->Table<TXiClasse>();
  const Cardinal N = Classes.ChercherParNom(AClasse.Nom, true);
  return N != 0 ? N : Classes.ChercherParNomExact(AClasse.Nom);
}

Cardinal TImportateurDonneesAutreBase::GroupeServi(const TypeGroupe& AGroupe) const {
  const TXiGroupe& Groupes = *BaseXiDest()->Table<TXiGroupe>();
  for (Cardinal N : Groupes.ListeNumerosParIdent())
    if (Groupes.Lire(N).NomVELTRAC == AGroupe.NomVELTRAC) return N;
  return 0;
}

void TImportateurDonneesAutreBase::ImporterMatiere(const TypeMatiere& AMatiere, Cardinal ACleSrc) {
  // The source's empty subject stands for "no subject", so it is given no pair; the class and
  // group routines below skip their own empty records likewise.
  if (ACleSrc == BaseXiSrc()->Table<TXiMatiere>()->NumeroMatiereVide()) return;
  EnregistrerPaire(TXiMatiere::Classe(), ACleSrc, MatiereServie(AMatiere));
}

void TImportateurDonneesAutreBase::ImporterClasse(const TypeClasse& AClasse, Cardinal ACleSrc) {
  if (ACleSrc == BaseXiSrc()->Table<TXiClasse>()->NumeroClasseVide()) return;
  EnregistrerPaire(TXiClasse::Classe(), ACleSrc, ClasseServie(AClasse));
}

void TImportateurDonneesAutreBase::ImporterGroupe(const TypeGroupe& AGroupe, Cardinal ACleSrc) {
  if (ACleSrc == BaseXiSrc()->Table<TXiGroupe>()->NumeroGroupeVide()) return;
  EnregistrerPaire(TXiGroupe::Classe(), ACleSrc, GroupeServi(AGroupe));
}

// ---------------------------------------------------------------------------------------------
// Found, else created

void TImportateurDonneesAutreBase::ImporterMedia(const TypeMedia& AMedia, Cardinal ACleSrc) {
  // A medium is identified by its label together with its Envoi value, so the same label with
  // another Envoi is another medium. If creation is refused, N is put back to 0 and no pair is
  // stored.
  Cardinal N = BaseXiDest()->Table<TXiMedia>()->NumeroDeLibelleEtEnvoi(AMedia.Libelle, AMedia.Envoi);
  if (N == 0 && !CreerMedia(AMedia.Code, AMedia.Libelle, AMedia.Envoi, N)) N = 0;
  EnregistrerPaire(TXiMedia::Classe(), ACleSrc, N);
}

void TImportateurDonneesAutreBase::ImporterLettreType(const TypeLettreTypeCP& ALettre, Cardinal ACleSrc) {
  TXiLettreType& Lettres = *BaseXiDest()->Table<TXiLettreType>();
  // Label and recipient kind form the key. A template already present under that key is paired as
  // it is, without being modified. A new one is created from an empty stream, so it receives the
  // source's settings but not its content.
  Cardinal N = Lettres.NumeroDeLibelleEtGenre(ALettre.Libelle, ALettre._GenreDestinataire);
  if (N == 0) {
    TFluxSerialisable Vide;
    // Found again by its key once created (a refused creation leaves nothing).
    CreerLettreTypeCourant(ALettre.Libelle + u".COU", &Vide,
                           static_cast<TypeOrigineCreationLettreType>(ALettre._OrigineCreation), ALettre.Libelle,
                           static_cast<TypeCategorieMessage>(ALettre._Categorie), ALettre.IdentLettreTypeSuivante,
                           ALettre.DelaiLettreTypeSuivante, ALettre.DateCreation,
                           static_cast<TypeGenreIndividuMessage>(ALettre._GenreDestinataire),
                           static_cast<TypeGenreIndividuMessage>(ALettre._GenreCible), ALettre.ProposeeParDefaut,
                           ALettre.ProduitsUtilisateurs,
                           TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(ALettre._OptionsVisibilite));
    N = Lettres.NumeroDeLibelleEtGenre(ALettre.Libelle, ALettre._GenreDestinataire);
  }
  EnregistrerPaire(TXiLettreType::Classe(), ACleSrc, N);
}

void TImportateurDonneesAutreBase::ImporterSMSType(const TypeSMSTypeCP& ASMS, Cardinal ACleSrc) {
  TXiSMSType& Types = *BaseXiDest()->Table<TXiSMSType>();
  // Same scheme as the letter templates, with the recipient kind and the label as key: search,
  // create if absent, then search again to learn the number. Here the message text is carried over
  // with the settings.
  Cardinal N = Types.NumeroDeGenreEtLibelle(ASMS._GenreDestinataire, ASMS.Libelle);
  if (N == 0) {
    CreerSMSTypeCourant(static_cast<TypeOrigineCreationSMSType>(ASMS._OrigineCreation),
                        static_cast<TypeGenreIndividuMessage>(ASMS._GenreDestinataire),
                        static_cast<TypeCategorieMessage>(ASMS._Categorie), ASMS.Libelle, ASMS.Texte,
                        ASMS.ProduitsUtilisateurs,
                        TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(ASMS._OptionsVisibilite));
    N = Types.NumeroDeGenreEtLibelle(ASMS._GenreDestinataire, ASMS.Libelle);
  }
  EnregistrerPaire(TXiSMSType::Classe(), ACleSrc, N);
}

void TImportateurDonneesAutreBase::ImporterMotifAbsence(const TypeMotifAbsenceEleve& AMotif, Cardinal ACleSrc) {
  TypeMotifAbsenceEleve M = AMotif;
  // The templates are translated first because M is what gets written to the served base. They
  // must have been imported earlier; otherwise the reason is kept with a template number of 0.
  M.NumeroLettreType = Traduire(TXiLettreType::Classe(), M.NumeroLettreType);
  M.NumeroSMSType = Traduire(TXiSMSType::Classe(), M.NumeroSMSType);
  TXiMotifAbsenceEleve& Motifs = *BaseXiDest()->Table<TXiMotifAbsenceEleve>();
  Cardinal N = 0;
  // Reasons whose origin falls in this range are matched by origin rather than by label, so one
  // that was renamed in either base is still recognised. Any other reason, or one whose origin is
  // absent from the served base, is searched by label.
  if (M.OrigineCreation >= OCMAE_Expl_Infirmerie && M.OrigineCreation <= OCMAE_Expl_StageEntreprise)
    for (Cardinal K : Motifs.ListeNumerosParIdent())
      if (Motifs.Lire(K).OrigineCreation == M.OrigineCreation) {
        N = K;
        break;
      }
  if (N == 0) N = Motifs.NumeroDeLibelle(M.Libelle);
  bool Cree = false;
  if (N == 0) {
    if (!CreerMotifAbsenceEleve(M.Libelle, N) || N == 0) return;
    Cree = true;
  }
  // In an import of kind Imp_AbsenceRetard, a reason already present keeps its served settings and
  // only a newly created one is filled in. Other kinds of import overwrite both.
  if (Cree || GenreImportation() != Imp_AbsenceRetard) {
    // The source's Ident gives way to the served record's own, so that the modification does not
    // change the identity of the reason.
    M.Ident = Motifs.Lire(N).Ident;
    ModifierMotifAbsenceEleve(N, M);
  }
  EnregistrerPaire(TXiMotifAbsenceEleve::Classe(), ACleSrc, N);
}

void TImportateurDonneesAutreBase::ImporterMotifRetard(const TypeMotifRetard& AMotif, Cardinal ACleSrc) {
  TypeMotifRetard M = AMotif;
  // Follows ImporterMotifAbsence, but the label is the only key: there is no matching by origin.
  M.NumeroLettreType = Traduire(TXiLettreType::Classe(), M.NumeroLettreType);
  M.NumeroSMSType = Traduire(TXiSMSType::Classe(), M.NumeroSMSType);
  TXiMotifRetard& Motifs = *BaseXiDest()->Table<TXiMotifRetard>();
  Cardinal N = Motifs.NumeroDeLibelle(M.Libelle);
  bool Cree = false;
  if (N == 0) {
    if (!CreerMotifRetard(M.Libelle, N) || N == 0) return;
    Cree = true;
  }
  if (Cree || GenreImportation() != Imp_AbsenceRetard) {
    M.Ident = Motifs.Lire(N).Ident;
    ModifierMotifRetard(N, M);
  }
  EnregistrerPaire(TXiMotifRetard::Classe(), ACleSrc, N);
}

// ---------------------------------------------------------------------------------------------
// The school-life records, merged with the student's own

template <class T>
bool TImportateurDonneesAutreBase::TraduireReferencesVieScolaire(T& A) {
  // Only the student is required: without one the record is refused. Any other reference that has
  // no pair becomes 0 and the record is still imported, for example an absence whose reason was
  // not found.
  A.NumeroEleve = Traduire(TXiEleve::Classe(), A.NumeroEleve);
  if (A.NumeroEleve == 0) return false;
  // The requires tests let one body serve record types with different fields: a type without the
  // field simply skips the translation. Latenesses have their own table of reasons, the other
  // types share that of the absences, so the table must be chosen before translating.
  if constexpr (requires { A.NumeroMotif; }) {
    const TClasse& Motifs =
        std::is_same_v<T, TypeRetard> ? TXiMotifRetard::Classe() : TXiMotifAbsenceEleve::Classe();
    A.NumeroMotif = Traduire(Motifs, A.NumeroMotif);
  }
  A.NumeroLettreType = Traduire(TXiLettreType::Classe(), A.NumeroLettreType);
  A.NumeroSMSType = Traduire(TXiSMSType::Classe(), A.NumeroSMSType);
  if constexpr (requires { A.NumeroLettreTypeEntreprise; })
    A.NumeroLettreTypeEntreprise = Traduire(TXiLettreType::Classe(), A.NumeroLettreTypeEntreprise);
  if constexpr (requires { A.NumeroProfesseur; }) A.NumeroProfesseur = Traduire(TXiProfesseur::Classe(), A.NumeroProfesseur);
  return true;
}

void TImportateurDonneesAutreBase::ImporterAbsence(const TypeAbsenceEleve& AAbsence, Cardinal ACleSrc) {
  TypeAbsenceEleve A = AAbsence;
  if (!TraduireReferencesVieScolaire(A)) return;
  // The follow-ups of the student's absence starting at the same place go to the new one.
  TypeListeSuivis Suivis;
  // A result of 0 means that nothing was created; the pair and the follow-ups are then left aside.
  const Cardinal Cree = CreerAbsenceEnRemplacement(A, Suivis);
  if (Cree == 0) return;
  if (BaseXiDest()->Table<TXiAbsenceEleve>()->EstAbsenceOuverte(Cree)) AjouterAbsenceOuverte(Cree);
  // The pair is what allows ImporterSuivi to attach the source's follow-ups later; those handled
  // below come from the absence that was replaced in the served base.
  EnregistrerPaire(TXiAbsenceEleve::Classe(), ACleSrc, Cree);
  for (TypeSuiviAbsenceRetard S : Suivis) {
    S.NumeroElement = Cree;
    AjouterSuiviAbsenceRetard(S);
  }
}

void TImportateurDonneesAutreBase::ImporterRetard(const TypeRetard& ARetard, Cardinal ACleSrc) {
  TypeRetard R = ARetard;
  if (!TraduireReferencesVieScolaire(R)) return;
  TBaseXiDor& B = *BaseXiDest();
  TXiRetard& Table = *B.Table<TXiRetard>();
  TypeListeSuivis Suivis;
  // A lateness of the same student at the same place is replaced, not doubled. Its follow-ups are
  // copied out before the deletion, so attaching them to the new record does not depend on what
  // the deletion does to them. The loop stops at the first match and the list is not walked any
  // further once a record is gone.
  for (Cardinal N : Table.GetListeRetardsDEleve(R.NumeroEleve)) {
    if (Table.Lire(N).Place != R.Place) continue;
    for (Cardinal S : B.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(N, GAR_Retard))
      Suivis.push_back(B.Table<TXiSuiviAbsenceRetard>()->Lire(S));
    AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.Supprimer(N); });
    break;
  }
  // The record serves as a model for a new one, so it must not carry the Ident it had in the
  // source base.
  R.Ident = 0;
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.CreerSurModele(R, Cree); }) || Cree == 0) return;
  EnregistrerPaire(TXiRetard::Classe(), ACleSrc, Cree);
  // Each follow-up kept from the replaced lateness is pointed at the new number before it is added
  // again; its former number designates a deleted record.
  for (TypeSuiviAbsenceRetard S : Suivis) {
    S.NumeroElement = Cree;
    AjouterSuiviAbsenceRetard(S);
  }
}

void TImportateurDonneesAutreBase::ImporterAbsenceInternat(const TypeAbsenceInternat& AAbsence, Cardinal ACleSrc) {
  TypeAbsenceInternat A = AAbsence;
  // A period ending before it starts is refused; one that starts and ends on the same date is
  // accepted.
  if (!TraduireReferencesVieScolaire(A) || A.DateFin < A.DateDebut) return;
  TypeListeSuivis Suivis;
  // Called before the creation because the follow-ups it gathers in Suivis are attached, at the
  // end, to the record created from A.
  ElargirAbsenceInternat(A, Suivis);
  Cardinal Cree = 0;
  if (!AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) {
        S.Creer(A.NumeroEleve, A.DateDebut, A.DateFin, A.NumeroMotif, Cree);
      }) ||
      Cree == 0)
    return;
  // The creation takes only the student, the dates and the reason; the remaining settings are set
  // one by one on the new number. The deadline is touched only when there is no reason: 1.0 with a
  // letter template, 0 without.
  AppelGarde(&GetServiceAbsenceInternat, [&](IServiceAbsenceInternat& S) {
    S.ModifierLettreType(Cree, A.NumeroLettreType);
    S.ModifierSMSType(Cree, A.NumeroSMSType);
    S.ModifierReglement(Cree, A.Reglee);
    S.ModifierEnvoyerLettre(Cree, A.EnvoyerLettre);
    S.ModifierEnvoyerSMS(Cree, A.EnvoyerSMS);
    if (A.NumeroMotif == 0) S.ModifierDateEcheance(Cree, A.NumeroLettreType != 0 ? 1.0 : 0);
  });
  EnregistrerPaire(TXiAbsenceInternat::Classe(), ACleSrc, Cree);
  RattacherSuivis(Cree, Suivis);
}

void TImportateurDonneesAutreBase::ImporterAbsenceRepas(const TypeAbsenceRepas& AAbsence, Cardinal ACleSrc) {
  TypeAbsenceRepas A = AAbsence;
  if (!TraduireReferencesVieScolaire(A)) return;
  TypeListeSuivis Suivis;
  RemplacerAbsenceRepas(A, Suivis);
  Cardinal Cree = 0;
  // The record is created with the evening kind alone; the midday kind is added by the last call,
  // once the other settings are in place.
  if (!AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) {
        S.Creer(A.NumeroEleve, A.DateRepas, RepasSoir, A.GenreAbsenceRepas[RepasSoir], Cree);
      }) ||
      Cree == 0)
    return;
  // Read back from the served base rather than built from A, so that the Ident and whatever the
  // creation filled in survive the modification. Only the fields assigned below come from the
  // source.
  TypeAbsenceRepas Lue = BaseXiDest()->Table<TXiAbsenceRepas>()->Lire(Cree);
  Lue.NumeroLettreType = A.NumeroLettreType;
  Lue.NumeroSMSType = A.NumeroSMSType;
  Lue.Reglee = A.Reglee;
  Lue.EnvoyerLettre = A.EnvoyerLettre;
  Lue.EnvoyerSMS = A.EnvoyerSMS;
  Lue.DateEcheance = A.DateEcheance;
  AppelGarde(&GetServiceAbsenceRepas, [&](IServiceAbsenceRepas& S) { S.Modifier(Cree, Lue); });
  AppelGarde(&GetServiceAbsenceRepas,
             [&](IServiceAbsenceRepas& S) { S.ModifierGenresRepas(Cree, RepasMidi, A.GenreAbsenceRepas[RepasMidi]); });
  EnregistrerPaire(TXiAbsenceRepas::Classe(), ACleSrc, Cree);
  RattacherSuivis(Cree, Suivis);
}

void TImportateurDonneesAutreBase::ImporterDispense(const TypeDispense& ADispense, Cardinal ACleSrc) {
  const Cardinal Eleve = Traduire(TXiEleve::Classe(), ADispense.NumeroEleve);
  const Cardinal Matiere = Traduire(TXiMatiere::Classe(), ADispense.NumeroMatiere);
  // An exemption means nothing without its student and its subject, so both must have been paired
  // by the earlier imports.
  if (Eleve == 0 || Matiere == 0) return;
  const TXiDispense& Dispenses = *BaseXiDest()->Table<TXiDispense>();
  // An exemption equal in student, subject and both dates is already there and is not doubled,
  // which lets the same import be run twice. One ending a day later counts as different and is
  // created; the comment plays no part in the comparison.
  for (Cardinal N : Dispenses.ListeNumerosParIdent()) {
    const TypeDispense& D = Dispenses.Lire(N);
    if (D.NumeroEleve == Eleve && D.NumeroMatiere == Matiere && D.DateDebut == ADispense.DateDebut &&
        D.DateFin == ADispense.DateFin)
      return;
  }
  Cardinal Cree = 0;
  if (CreerDispense(Eleve, Matiere, ADispense.DateDebut, ADispense.DateFin, ADispense.Commentaire, Cree))
    EnregistrerPaire(TXiDispense::Classe(), ACleSrc, Cree);
}

void TImportateurDonneesAutreBase::ImporterSMSEnvoye(const TypeSMSEnvoyeCP& ASMS, Cardinal ACleSrc) {
  // Only messages sent to a guardian are imported; those to other recipients are left out.
  if (ASMS._GenreDestinataire != GIM_Responsable) return;
  TypeSMSEnvoyeCP S = ASMS;
  S.NumeroSMSType = Traduire(TXiSMSType::Classe(), S.NumeroSMSType);
  S.NumeroDestinataire = Traduire(TXiResponsable::Classe(), S.NumeroDestinataire);
  // The target's number belongs to a table that depends on its kind, so the kind decides which
  // pairs are read.
  if (S._GenreCible == GIM_Responsable) S.NumeroCible = Traduire(TXiResponsable::Classe(), S.NumeroCible);
  else if (S._GenreCible == GIM_Eleve) S.NumeroCible = Traduire(TXiEleve::Classe(), S.NumeroCible);
  TXiSMSEnvoye& Table = *BaseXiDest()->Table<TXiSMSEnvoye>();
  // VTSMID is the key: a message already present under it is paired and left as it is, so
  // importing again does not duplicate it.
  Cardinal N = 0;
  for (Cardinal K : Table.ListeNumerosParIdent())
    if (Table.Lire(K).VTSMID == S.VTSMID) {
      N = K;
      break;
    }
  if (N == 0)
    AppelGardeResultat(&GetServiceSMSEnvoye, [&](IServiceSMSEnvoye& I) {
      return I.Creer(S.VTSMID, S.DateEnvoi, static_cast<TypeGenreIndividuMessage>(S._GenreCible), S.NomCible,
                     S.NomClasseCible, S.NumeroCible, static_cast<TypeGenreIndividuMessage>(S._GenreDestinataire),
                     S.NomDestinataire, S.TelDestinataire, S.NumeroDestinataire, S.LibelleSMSType, S.NumeroSMSType,
                     S.Texte, S.ProduitEnvoyeur, N);
    });
  EnregistrerPaire(TXiSMSEnvoye::Classe(), ACleSrc, N);
}

void TImportateurDonneesAutreBase::ImporterSuivi(const TypeSuiviAbsenceRetard& ASuivi, Cardinal) {
  // The element's number is looked up among absences or latenesses according to this kind;
  // follow-ups of any other kind are not handled here.
  if (ASuivi.GenreAbsenceRetard != GAR_Absence && ASuivi.GenreAbsenceRetard != GAR_Retard) return;
  TypeSuiviAbsenceRetard S = ASuivi;
  S.NumeroElement = Traduire(S.GenreAbsenceRetard == GAR_Absence ? TXiAbsenceEleve::Classe() : TXiRetard::Classe(),
                             S.NumeroElement);
  S.Envoi.NumeroMedia = Traduire(TXiMedia::Classe(), S.Envoi.NumeroMedia);
  S.Envoi.NumeroPersonnel = Traduire(TXiPersonnel::Classe(), S.Envoi.NumeroPersonnel);
  S.Reponse.NumeroMedia = Traduire(TXiMedia::Classe(), S.Reponse.NumeroMedia);
  S.Reponse.NumeroPersonnel = Traduire(TXiPersonnel::Classe(), S.Reponse.NumeroPersonnel);
  // The element, and the medium and staff member of both the sending and the reply, are all
  // required: one without a pair is enough to drop the follow-up. The templates translated
  // afterwards are optional and may become 0.
  if (S.NumeroElement == 0 || S.Envoi.NumeroMedia == 0 || S.Envoi.NumeroPersonnel == 0 || S.Reponse.NumeroMedia == 0 ||
      S.Reponse.NumeroPersonnel == 0)
    return;
  S.NumeroLettreType = Traduire(TXiLettreType::Classe(), S.NumeroLettreType);
  S.NumeroSMSType = Traduire(TXiSMSType::Classe(), S.NumeroSMSType);
  // Cleared so that the follow-up is created as a new record of the served base and not under the
  // source's Ident.
  S.Ident = 0;
  AppelGarde(&GetServiceSuiviAbsenceRetard, [&](IServiceSuiviAbsenceRetard& I) {
    Cardinal Cree = 0;
    I.Creer(S, Cree);
  });
}

// ---------------------------------------------------------------------------------------------
// Staff

void TImportateurDonneesAutreBase::ImporterFonctionPersonnel(const TypeFonctionPersonnel& AFonction, Cardinal ACleSrc) {
  TypeFonctionPersonnel F = AFonction;
  Cardinal N = 0;
  try {
    // Works on the copy F, whose address is passed; the creation and the modification below both
    // take their values from F after this call.
    N = TraduireEtChercherArticleDest(&F, TXiFonctionPersonnel::Classe());
    // Three outcomes: absent, the function is created; present with updating on, its fields are
    // overwritten; present otherwise, it is left alone. In each of them the pair is stored, unless
    // an exception is raised first.
    if (N == 0) {
      F.Ident = 0;
      if (!AppelGarde(&GetServiceFonctionPersonnel, [&](IServiceFonctionPersonnel& S) { S.CreerSurModele(F, N); }) ||
          N == 0)
        throw Exception(u"Fonction non créée");
      IncrementerCompteur(TXiFonctionPersonnel::Classe(), IAB_Creation);
    } else if (EstMiseAJour(TXiFonctionPersonnel::Classe())) {
      if (!AppelGarde(&GetServiceFonctionPersonnel, [&](IServiceFonctionPersonnel& S) {
            S.ModifierTousLesChamps(N, F.OrigineCreation, F.Nom, F.GenreFonction);
          }))
        throw Exception(u"Fonction non modifiée");
      IncrementerCompteur(TXiFonctionPersonnel::Classe(), IAB_Modification);
    }
    EnregistrerPaire(TXiFonctionPersonnel::Classe(), ACleSrc, N);
  } catch (const EExceptionArticleAutreBaseRefuse&) {
    // A refused record is passed on to the caller, whereas any other Exception is counted as an
    // error here and the import goes on. This handler must stay before the general one.
    throw;
  } catch (const Exception&) {
    IncrementerCompteur(TXiFonctionPersonnel::Classe(), IAB_Erreur);
  }
}

Cardinal TImportateurDonneesAutreBase::CopierCoordonnees(const TypeCoordonnees& ACoordonnees, Cardinal ACleSrc) {
  TypeCoordonnees C = ACoordonnees;
  Cardinal Cree = 0;
  try {
    // Called for its effect on C; the number it may find is ignored, because a new address record
    // is created at each call.
    TraduireEtChercherArticleDest(&C, TXiCoordonnees::Classe());
    C.Ident = 0;
    if (!AppelGarde(&GetServiceCoordonnees, [&](IServiceCoordonnees& S) { S.CreerSurModele(C, Cree); }) || Cree == 0)
      throw Exception(u"Coordonnées non créées");
    IncrementerCompteur(TXiCoordonnees::Classe(), IAB_Creation);
    // ImporterPersonnel reads this pair back through Traduire instead of using the returned
    // number, so the address is taken over only if the pair was stored.
    EnregistrerPaire(TXiCoordonnees::Classe(), ACleSrc, Cree);
  } catch (const EExceptionArticleAutreBaseRefuse&) {
    // Already counted and journalled; the staff member keeps the served address.
    Cree = 0;
  } catch (const Exception&) {
    IncrementerCompteur(TXiCoordonnees::Classe(), IAB_Erreur);
    Cree = 0;
  }
  return Cree;
}

namespace {

// One login slot of a staff member: the other base's number, its record, and the served base's
// login equal to it on the logins' unique key.
struct TAuthentifiantSource {
  Cardinal NumeroSrc = 0;
  TypeAuthentifiant Authentifiant{};
  // 0 when no equal login exists in the served base: the login then has to be copied.
  Cardinal NumeroDest = 0;
};

}  // namespace

void TImportateurDonneesAutreBase::ImporterPersonnel(const TypePersonnel& APersonnel, Cardinal ACleSrc) {
  // O keeps the source's values untouched, since P goes through the translation. Logins and
  // address are read in the source base by O's numbers, and P is what is finally written.
  const TypePersonnel O = APersonnel;
  TypePersonnel P = APersonnel;
  TBaseXiDor& Dest = *BaseXiDest();
  Cardinal N = 0;
  bool Cree = false;
  try {
    N = TraduireEtChercherArticleDest(&P, TXiPersonnel::Classe());
    // If the general search finds nothing, a staff member of the same last and first name is taken
    // as the same person before a new one is created.
    if (N == 0) N = Dest.Table<TXiPersonnel>()->NumeroDeNomPrenom(O.Nom, O.Prenom);
    if (N == 0) {
      if (!AppelGardeResultat(&GetServicePersonnel, [&](IServicePersonnel& S) { return S.Creer(O.Nom, O.Prenom, N); }) ||
          N == 0)
        throw Exception(u"Personnel non créé");
      Cree = true;
    }
    const bool MiseAJour = EstMiseAJour(TXiPersonnel::Classe());
    // An existing staff member outside an update is only paired: logins, address and fields stay
    // as served.
    if (Cree || MiseAJour) {
      // The logins: the normal one and the single sign-on one, each copied when the served base
      // has none equal to it (or always under an update).
      TXiAuthentifiant& SrcAut = *BaseXiSrc()->Table<TXiAuthentifiant>();
      const TXiAuthentifiant& DestAut = *Dest.Table<TXiAuthentifiant>();
      // Reads one login slot. The record is initialised first, so it has defined content even when
      // the slot is empty, and the search in the served base is skipped for number 0.
      const auto Lire = [&](Cardinal ANumero) {
        TAuthentifiantSource A;
        A.NumeroSrc = ANumero;
        SrcAut.InitialiserContenu(A.Authentifiant);
        if (ANumero != 0 && SrcAut.ArticleExiste(ANumero)) A.Authentifiant = SrcAut.Lire(ANumero);
        if (ANumero != 0)
          A.NumeroDest = DestAut.ChercherParLogin(A.Authentifiant.Login, A.Authentifiant.GenreAuthentifiant,
                                                  A.Authentifiant.GenreConnexion);
        return A;
      };
      TAuthentifiantSource Normal = Lire(O.NumeroAuthentifiant), CAS = Lire(O.NumeroAuthentifiantCAS);
      // An existing equal login is left alone unless updating: with a source login and NumeroDest
      // 0 it is copied, with NumeroDest 8 it is copied only under an update. The single sign-on
      // login follows the same rule.
      if (Normal.NumeroSrc != 0 && (Normal.NumeroDest == 0 || MiseAJour) &&
          !AppelGarde(&GetServicePersonnel,
                      [&](IServicePersonnel& S) { S.ModifierAuthentifiant(N, Normal.Authentifiant, false); }))
        throw Exception(u"Identifiant non copié");
      if (CAS.NumeroSrc != 0 && (CAS.NumeroDest == 0 || MiseAJour) &&
          !AppelGarde(&GetServicePersonnel,
                      [&](IServicePersonnel& S) { S.ModifierAuthentifiantCAS(N, CAS.Authentifiant, false); }))
        throw Exception(u"Identifiant non copié");
      // Read after the logins were written, so that the numbers they received are seen. These
      // numbers replace the ones in P: writing back P's own would point to records of the source
      // base or undo the login copy.
      const TypePersonnel Servi = Dest.Table<TXiPersonnel>()->Lire(N);
      P.NumeroAuthentifiant = Servi.NumeroAuthentifiant;
      P.NumeroAuthentifiantCAS = Servi.NumeroAuthentifiantCAS;
      P.NumeroAuthentifiantENT = Servi.NumeroAuthentifiantENT;
      P.NumeroCoordonnees = Servi.NumeroCoordonnees;
      if (O.NumeroCoordonnees != 0 && BaseXiSrc()->Table<TXiCoordonnees>()->ArticleExiste(O.NumeroCoordonnees)) {
        CopierCoordonnees(BaseXiSrc()->Table<TXiCoordonnees>()->Lire(O.NumeroCoordonnees), O.NumeroCoordonnees);
        // If the copy failed and no pair exists, P keeps the served address assigned above.
        if (const Cardinal C = Traduire(TXiCoordonnees::Classe(), O.NumeroCoordonnees)) P.NumeroCoordonnees = C;
      }
      P.Ident = Servi.Ident;
      if (!AppelGardeResultat(&GetServicePersonnel, [&](IServicePersonnel& S) { return S.ModifierSurModele(N, P); }))
        throw Exception(u"Personnel non modifié");
      IncrementerCompteur(TXiPersonnel::Classe(), Cree ? IAB_Creation : IAB_Modification);
    }
    EnregistrerPaire(TXiPersonnel::Classe(), ACleSrc, N);
  } catch (const EExceptionArticleAutreBaseRefuse&) {
    throw;
  } catch (const Exception&) {
    // Only a staff member created by this call is removed, so that a half-filled record does not
    // remain; one that already existed is kept. No pair is stored in either case.
    if (Cree) AppelGarde(&GetServicePersonnel, [&](IServicePersonnel& S) { S.Supprimer(N); });
    IncrementerCompteur(TXiPersonnel::Classe(), IAB_Erreur);
  }
}

// ---------------------------------------------------------------------------------------------
// Courses: the served twin's call weeks completed

void TImportateurDonneesAutreBase::ImporterCours(const TypeCours& ACours, Cardinal ACleSrc) {
  // The courses come before the subjects, classes and groups in the base's order of tables: a
  // reference not translated yet is met here as those routines meet it, by the referenced record.
  TBaseXiDor& Src = *BaseXiSrc();
  // Served number of a reference: the stored pair if there is one, else a search by the content of
  // the source record with the method given. It gives 0 when the reference is empty, its record is
  // gone or the search fails. TXiT appears in no parameter and cannot be deduced, hence the
  // explicit operator() in the calls.
  const auto NumeroServi = [&]<class TXiT, class T>(Cardinal ANumeroSrc, Cardinal (TImportateurDonneesAutreBase::*AChercher)(const T&) const) {
    if (ANumeroSrc == 0) return Cardinal(0);
    if (const Cardinal N = Traduire(TXiT::Classe(), ANumeroSrc)) return N;
    TXiT& Table = *Src.Table<TXiT>();
    return Table.ArticleExiste(ANumeroSrc) ? (this->*AChercher)(Table.Lire(ANumeroSrc)) : Cardinal(0);
  };
  TypeCours C = ACours;
  // The subject is translated inside C because C is compared with the served courses below, whose
  // subject numbers are those of the served base.
  C.NumeroMatiere = NumeroServi.operator()<TXiMatiere, TypeMatiere>(C.NumeroMatiere, &TImportateurDonneesAutreBase::MatiereServie);
  if (C.NumeroMatiere == 0) return;
  // The other base's first class and group of the course, as they are known here.
  const TXiRelationCoursRessource& RelationsSrc = *Src.Table<TXiRelationCoursRessource>();
  const Cardinal Classe =
      NumeroServi.operator()<TXiClasse, TypeClasse>(RelationsSrc.ClasseDeCours(ACleSrc), &TImportateurDonneesAutreBase::ClasseServie);
  const Cardinal Groupe =
      NumeroServi.operator()<TXiGroupe, TypeGroupe>(RelationsSrc.GroupeDeCours(ACleSrc), &TImportateurDonneesAutreBase::GroupeServi);
  // One of the two is enough to look for a twin; with neither, the course cannot be placed in the
  // served base.
  if (Classe == 0 && Groupe == 0) return;
  const std::vector<Cardinal> Similaires =
      BaseXiDest()->Table<TXiRelationCoursRessource>()->CoursSimilairesDeClasseOuGroupe(C, Classe, Groupe).GetTableau();
  // A course without a twin is not created. When several are similar, the first one receives the
  // weeks.
  if (Similaires.empty()) return;
  const Cardinal Jumeau = Similaires[0];
  // A copy of the twin's weeks as they were before the loop, so the changes made on the way do not
  // affect the test.
  const TypeDomaine Servi = BaseXiDest()->Table<TXiCours>()->Lire(Jumeau).DomaineAppel;
  // Weeks are added and never removed. If the source has weeks 3, 4 and 5 and the twin has 4 and
  // 9, the calls are made for 3 and 5, and 9 stays.
  for (Integer Semaine = 1; Semaine <= 52; ++Semaine)
    if (ACours.DomaineAppel.Contient(Semaine) && !Servi.Contient(Semaine))
      AppelGarde(&GetServiceCoursVlt, [&](IServiceCoursVlt& S) {
        S.ModifierSemaineDansDomaineAppel(Jumeau, static_cast<Cardinal>(Semaine), false);
      });
}

}  // namespace qv
