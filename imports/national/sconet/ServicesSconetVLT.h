// What the product's SCONET transfer asks of the school base, in plain values: the school side
// (imports/national/transferts) implements it over the current base, its guarded service calls,
// the timetable import's tables of the run and the correspondence screens. Nothing here names a
// staging class or a school table, so that either side includes it.
//
// Every operation answers without raising: a number is 0 when nothing was found or made, a
// Boolean False when refused.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/base/Types.h"

namespace qv {

// The record of a national MEF as the export gives it, trimmed.
struct TMEFSconet {
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
};

// The principal establishment as the export describes it.
struct TEtablissementSconet {
  String Nom;
  String Adresse;  // the first address line, the other non-empty lines after it, one space apart
  String CodePostal;
  Boolean AvecVille = false;  // the export names a town: its department's code and label
  String CodeDepartement;
  String Ville;
  String Telephone;
  String Fax;
  String EMail;
};

// The nomenclatures of one label.
enum class TypeNomenclatureSconet { Regime, LienParente, Profession, Situation, Provenance, MotifSortie, StatutEleve };

// The election modes of a programme, in the school base's order, and the one of an export's code:
// "S" Sans, "O" Obligatoire, "F" Facultative, "N" Normale, "X" Extra, any other SansModalite.
enum class TypeModaliteSconet { SansModalite, Sans, Obligatoire, Facultative, Normale, Extra };
TypeModaliteSconet ModaliteSconetDeCode(const String& ACode);

// The lists of the correspondence screen, and its answers.
inline constexpr Integer cListeSconetClasses = 1;
inline constexpr Integer cListeSconetGroupes = 2;
inline constexpr Integer cCorrespondanceSconetValidee = 1;
inline constexpr Integer cCorrespondanceSconetAnnulee = 2;

// A guardian of a student as one link of the export gives it, with its person's address.
struct TResponsableSconet {
  Cardinal Eleve = 0;  // the school student the link is for
  String Nom;
  String Prenom;
  String CiviliteCourte;  // the person's short and long civility labels
  String CiviliteLongue;
  String CodeParente;  // the kinship's code, for the civility when the labels give none
  Boolean AvecAdresse = false;
  String Ligne1Adresse, Ligne2Adresse, Ligne3Adresse, Ligne4Adresse;
  String CodePostal;
  String LibellePostal;
  String CodeDepartement;
  String CodeCommuneInsee;
  String CodePays;
  String LLPays;
  Boolean AdressePrivee = true;  // the person's address is not to be communicated
  String Email;
  String TelephoneFixe, TelephonePortable, AutreTelephone;  // as the export writes them
  Boolean SMSAccepte = false;
  Cardinal Profession = 0;  // the school profession, 0 when none
};

// A record of the export a student references (a country, a regime, a department): whether the
// reference is there, its code and its long label.
struct TReferenceSconet {
  Boolean Present = false;
  String Code;
  String Libelle;
};

// A student of the export as the school side transfers him, his references read.
struct TEleveSconet {
  Cardinal IdentSconet = 0;
  // The export's IdPrv when it is a whole number from 0 to 99999; 0xFFFFFFFF otherwise.
  Cardinal IdPrv = 0xFFFFFFFFu;
  String Nom, Prenom, Prenom2, Prenom3;
  String NumeroNational;
  TDateTime DateNaissance = 0;
  TDateTime DateModification = 0;
  TDateTime DateSortie = 0;
  TDateTime DateEntree = 0;
  Boolean Fille = false;
  Boolean Redoublant = false;
  Boolean AdhesionTransport = false;
  // The school records the export's exit reason, provenance and MEF were linked to; 0 when none.
  Cardinal MotifSortie = 0;
  Cardinal Provenance = 0;
  Cardinal MEF = 0;
  // The town of birth: the referenced town's long label (else the export's own text) and code,
  // the referenced department's code and long label.
  String LibelleVilleNaissance;
  String CodeCommuneNaissance;
  TReferenceSconet DepartementNaissance;
  TReferenceSconet PaysNaissance;
  TReferenceSconet Nationalite;
  TReferenceSconet Regime;
  String TelephonePortable;  // as the export writes it
  String Email;
  Boolean SMSAccepte = false;
  // The referenced address.
  Boolean AvecAdresse = false;
  String Ligne1Adresse, Ligne2Adresse, Ligne3Adresse, Ligne4Adresse;
  String CodePostal;
  String LibellePostal;
  String CodeDepartement;
  String CodePays;
  String LLPays;
  // The code of the student's first division row; AvecClasse False without one.
  Boolean AvecClasse = false;
  String CodeClasse;
  // -1: the export has no group; 0: it has groups, none for this student; 1: one at least.
  Integer DrapeauGroupes = -1;
};

// What a student's transfer did: failed (the transfer warning), skipped (a new student who left
// before the reference date: later tables leave him alone) or succeeded, with the school student
// the staging student stands for from now on (0: none) and whether that student, new and with a
// leaving date, is to be deleted after the last table, or, matched, waits for the students'
// correspondence screen.
enum class TypeResultatEleveSconet { Echec, Ignore, Reussi };
struct TResultatEleveSconet {
  TypeResultatEleveSconet Resultat = TypeResultatEleveSconet::Echec;
  Cardinal Numero = 0;
  Boolean ASupprimer = false;
  Boolean Correspondant = false;
};

// The operator's options of the students' transfer.
struct TOptionsElevesSconet {
  Boolean MiseAJour = false;
  Boolean ImporterNouvellesDonnees = false;
  TDateTime DateReference = 0;
};

// The previous year's schooling of a student: its MEF (the school MEF, 0 when none), the class
// code and the establishment the export names.
struct TScolaritePrecedenteSconet {
  Cardinal Eleve = 0;
  Cardinal MEF = 0;
  String CodeStructure;
  // The referenced staging establishment: AvecEtablissement False without one.
  Boolean AvecEtablissement = false;
  String CodeRNE;
  String Sigle;
  String Nom;  // its principal and complementary names, one blank apart
  // Its staging town (by its national code): AvecVille False without one.
  Boolean AvecVille = false;
  String CodeDepartementVille;
  String LibelleVille;
};

// A class or group row of a student, the student given by his unique key.
struct TStructureEleveSconet {
  String Nom, Prenom;
  TDateTime DateNaissance = 0;
  Boolean Groupe = false;
  String CodeStructure;  // without trailing blanks
};
// A structure row failed, succeeded, or recorded a class change (the student then leaves the
// students to delete).
enum class TypeResultatStructureSconet { Echec, Reussi, ChangementClasse };

class IServicesSconetVLT {
 public:
  virtual ~IServicesSconetVLT() = default;

  // The run's product tables made, and freed.
  virtual void DebuterRun() = 0;
  virtual void TerminerRun() = 0;

  // The principal establishment receives that code when it has none.
  virtual void DonnerRNEPrincipal(const String& AUAJ) = 0;
  // The principal establishment takes the name, first address line, postal code, town (when it
  // is found or made), telephone, fax and e-mail; nothing when it is
  // not found; refusals ignored.
  virtual void MettreAJourEtablissement(const TEtablissementSconet& AEtablissement) = 0;
  // The country of that name, else of that nationality, takes the code; none is created.
  virtual void ModifierCodePays(const String& ALibelle, const String& ACode) = 0;
  // The town of that label in the department of that code (none: 0) takes its national code;
  // none is created.
  virtual void ModifierCodeCommune(const String& ACodeDepartement, const String& ALibelle, const String& ACodeCommune) = 0;
  // The national MEF updated or created, then the school MEF of its codes found or created and
  // linked to it: the school MEF's number; 0 when refused.
  virtual Cardinal TransfererMEF(const TMEFSconet& AMEF) = 0;
  // The record of that long label found, else created, then given its code and, where the table
  // has one, its short label: its number; 0 when refused.
  virtual Cardinal TransfererNomenclature(TypeNomenclatureSconet AGenre, const String& ACode, const String& ALibelleCourt,
                                          const String& ALibelleLong) = 0;
  // The national subject of the principal establishment of that management code, else of that
  // matricule, brought up to date, else created; then, with a short label, the school subject of
  // that label and code found or created and linked to it, its link to another national subject
  // of the establishment removed: the school subject's number; 0 without short label or when
  // refused (the national subject stays).
  virtual Cardinal TransfererMatiere(const String& ACodeMatiere, const String& ACodeGestion, const String& ALibelleCourt,
                                     const String& ALibelleLong) = 0;
  // The link of the school subject's national subject (of the principal establishment), the
  // school MEF's national MEF and that election mode found, else created: its number; 0 when
  // refused.
  virtual Cardinal LienMatiereMEF(Cardinal AMatiere, Cardinal AMEF, TypeModaliteSconet AModalite) = 0;
  // The link of a profession and a situation found, else created: its number; 0 when refused.
  virtual Cardinal LienProfessionSituation(Cardinal AProfession, Cardinal ASituation) = 0;

  // The class of exactly that name; 0 when none.
  virtual Cardinal ClasseDeNom(const String& ANom) = 0;
  virtual Boolean LierClasseMEF(Cardinal AClasse, Cardinal AMEF) = 0;
  virtual void ReinitialiserNomsGroupeGEP() = 0;
  // The empty-origin group for an empty code (when there is one), else the group of that name.
  virtual Cardinal GroupeDeCode(const String& ACode) = 0;
  virtual void ModifierNomGroupeGEP(Cardinal AGroupe, const String& ANom) = 0;

  // The structures the base lacks, put into the run's product tables; False when refused.
  virtual Boolean AjouterClasseKrT(Cardinal AIdent, const String& ACode, const String& ANumeroRNE) = 0;
  virtual Boolean AjouterGroupeKrT(Cardinal AIdent, const String& ANom, const String& ACodeSconet) = 0;
  virtual Cardinal NombreClassesKrT() = 0;
  virtual Cardinal NombreGroupesKrT() = 0;
  // The correspondence screen of that list over the product tables, the run's data set being the
  // students' update alone; ASortie receives what a headless cancel says. Its answer.
  virtual Integer AfficherCorrespondance(Integer AListe, const std::function<void(const String&)>& ASortie) = 0;

  // The students who left, deleted with their isolated guardians kept; the result not examined.
  virtual void SupprimerEleves(const TCardinalDynArray& ANumeros) = 0;

  // The students: a school side that does not write students keeps these answers.
  // Before the first student: the options, the matcher of the run.
  virtual void DebuterEleves(const TOptionsElevesSconet& /*AOptions*/) {}
  // The student found again (unique key, else the matcher), brought up to date, matched or
  // created as the options allow.
  virtual TResultatEleveSconet TransfererEleve(const TEleveSconet& /*AEleve*/) { return {}; }
  // After the last student: the students' correspondence screen over the matcher's rows, when
  // it holds one: the pairs (school student a staging student stands for, the one it is to stand
  // for), in their order.
  virtual std::vector<std::pair<Cardinal, Cardinal>> CorrespondancesEleves() { return {}; }
  // The student's previous schooling written; False when refused.
  virtual Boolean TransfererScolaritePrecedente(const TScolaritePrecedenteSconet& /*AScolarite*/) { return false; }
  // The subject given to the student as an option of that number; False when refused.
  virtual Boolean AjouterOptionEleve(Cardinal /*AEleve*/, Cardinal /*AMatiere*/, Cardinal /*ANumOption*/) { return false; }
  // A class or group row of a student.
  virtual TypeResultatStructureSconet TransfererStructureEleve(const TStructureEleveSconet& /*AStructure*/) {
    return TypeResultatStructureSconet::Echec;
  }
  // After the last structure row: the group comparison of the students marked, then the
  // post-import screen of the class and group changes (AElevesASupprimer: the students still to
  // delete; ACodesGroupes: the export's group codes).
  virtual void TerminerStructures(const std::vector<Cardinal>& /*AElevesASupprimer*/,
                                  const std::vector<String>& /*ACodesGroupes*/) {}

  // The guardians' links: a school side that does not write guardians keeps these answers.
  // The student of that number exists in the school base.
  virtual Boolean EleveExiste(Cardinal /*ANumero*/) { return false; }
  // The guardians' import of the run made, and its links written for every student.
  virtual void DebuterResponsables() {}
  virtual void TerminerResponsables() {}
  // The guardian of that link found again, else created, and written: its number; 0 when none
  // was found and its creation was refused.
  virtual Cardinal TransfererResponsable(const TResponsableSconet& /*AResponsable*/) { return 0; }
  // The link handed to the guardians' import (AResponsable may be 0).
  virtual void LierResponsable(Cardinal /*AEleve*/, Cardinal /*AResponsable*/, Cardinal /*ALienParente*/, Cardinal /*ARang*/) {}
};

}  // namespace qv
