// The school tables' routines of the imports from another base file of the product, over the
// frame of imports/otherbase/importer: one routine per table, given an article of the other base
// and its number there, which finds the served base's article it stands for (students, subjects,
// classes and groups are only found, never created), or creates it through the school-life
// guarded calls (VltImportAbsence.h), and records the pair in the key translator so that the
// later tables' references are translated. A reference the translator does not know makes a
// routine skip its article when the reference is required, and becomes 0 when it is optional.
//
// A concrete importer (the absences and lateness, VltImportAbsencesAutreBase.h) declares the
// routines it needs with DeclarerTable; the frame calls them in the served base's order of
// tables. The served base is the current base while they run.
#pragma once

#include "imports/otherbase/importer/VltImportDonneesD1AutreBase.h"
#include "school/tables/communication/TableDor_LettreType.enregistrement.h"
#include "school/tables/communication/TableDor_Media.enregistrement.h"
#include "school/tables/life/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/life/TableDor_AbsenceInternat.enregistrement.h"
#include "school/tables/life/TableDor_AbsenceRepas.enregistrement.h"
#include "school/tables/life/TableDor_Dispense.enregistrement.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.enregistrement.h"
#include "school/tables/life/TableDor_MotifRetard.enregistrement.h"
#include "school/tables/life/TableDor_Retard.enregistrement.h"
#include "school/tables/life/TableDor_SMSEnvoye.enregistrement.h"
#include "school/tables/life/TableDor_SMSType.enregistrement.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.enregistrement.h"
#include "school/tables/lists/TableDor_Coordonnees.enregistrement.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.enregistrement.h"
#include "school/tables/people/TableDor_Eleve.enregistrement.h"
#include "school/tables/people/TableDor_Personnel.enregistrement.h"
#include "school/tables/teaching/TableDor_Classe.enregistrement.h"
#include "school/tables/teaching/TableDor_Cours.enregistrement.h"
#include "school/tables/teaching/TableDor_Groupe.enregistrement.h"
#include "school/tables/teaching/TableDor_Matiere.enregistrement.h"

namespace qv {

class TImportateurDonneesAutreBase : public TImportateurDonneesAutreBase_Base {
 public:
  // The two bases hold the same holiday periods, rank by rank along their start index.
  bool JoursFeriesIdentiques() const;

  void ImporterEleve(const TypeEleve& AEleve, Cardinal ACleSrc);
  void ImporterMatiere(const TypeMatiere& AMatiere, Cardinal ACleSrc);
  void ImporterClasse(const TypeClasse& AClasse, Cardinal ACleSrc);
  void ImporterGroupe(const TypeGroupe& AGroupe, Cardinal ACleSrc);
  void ImporterMedia(const TypeMedia& AMedia, Cardinal ACleSrc);
  void ImporterLettreType(const TypeLettreTypeCP& ALettre, Cardinal ACleSrc);
  void ImporterSMSType(const TypeSMSTypeCP& ASMS, Cardinal ACleSrc);
  void ImporterMotifAbsence(const TypeMotifAbsenceEleve& AMotif, Cardinal ACleSrc);
  void ImporterMotifRetard(const TypeMotifRetard& AMotif, Cardinal ACleSrc);
  void ImporterAbsence(const TypeAbsenceEleve& AAbsence, Cardinal ACleSrc);
  void ImporterRetard(const TypeRetard& ARetard, Cardinal ACleSrc);
  void ImporterAbsenceInternat(const TypeAbsenceInternat& AAbsence, Cardinal ACleSrc);
  void ImporterAbsenceRepas(const TypeAbsenceRepas& AAbsence, Cardinal ACleSrc);
  void ImporterDispense(const TypeDispense& ADispense, Cardinal ACleSrc);
  void ImporterSMSEnvoye(const TypeSMSEnvoyeCP& ASMS, Cardinal ACleSrc);
  void ImporterSuivi(const TypeSuiviAbsenceRetard& ASuivi, Cardinal ACleSrc);
  void ImporterFonctionPersonnel(const TypeFonctionPersonnel& AFonction, Cardinal ACleSrc);
  void ImporterPersonnel(const TypePersonnel& APersonnel, Cardinal ACleSrc);
  void ImporterCours(const TypeCours& ACours, Cardinal ACleSrc);

  // The other base's contact record copied into the served base, the pair recorded; the number
  // created, 0 when none (an error counted).
  Cardinal CopierCoordonnees(const TypeCoordonnees& ACoordonnees, Cardinal ACleSrc);

 protected:
  // An absence created open (PlaceFin 0xFFFFFFFF); nothing here.
  virtual void AjouterAbsenceOuverte(Cardinal) {}

  // Declares the routine of the table TXiT, whose articles are records T.
  template <class TXiT, class T>
  void DeclarerTable(void (TImportateurDonneesAutreBase::*ARoutine)(const T&, Cardinal), bool AAfficher = false,
                     TypeGenreContexteImportation AGenre = IABCI_CreationSeul) {
    AjouterDonneeAImporter(
        TXiT::Classe(), AAfficher,
        [this, ARoutine](const void* AArticle, Cardinal ACleSrc) { (this->*ARoutine)(*static_cast<const T*>(AArticle), ACleSrc); },
        AGenre, nullptr);
  }

  // The translator's destination number of a reference to the table; 0 for 0 or unknown.
  Cardinal Traduire(const TClasse& ATable, Cardinal ANumeroSrc) const;
  // Records ACleSrc -> ACleDest for the table (nothing for a destination 0).
  void EnregistrerPaire(const TClasse& ATable, Cardinal ACleSrc, Cardinal ACleDest);

 private:
  // The served base's subject (same label and code), class (same name, case and accents aside,
  // else exactly) and group (same NomVELTRAC) for the other base's record; 0 when none.
  Cardinal MatiereServie(const TypeMatiere& AMatiere) const;
  Cardinal ClasseServie(const TypeClasse& AClasse) const;
  Cardinal GroupeServi(const TypeGroupe& AGroupe) const;
  // The absence's references translated: false when its student is unknown.
  template <class T>
  bool TraduireReferencesVieScolaire(T& AEnregistrement);
};

}  // namespace qv
