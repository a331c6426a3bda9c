#include "imports/timetable/FichiersImportKrT.h"

#include <iterator>
#include <memory>
#include <utility>

#include "core/base/ResourceString.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/LecteursClassesKrT.h"
#include "imports/timetable/LecteursKrT.h"
#include "imports/timetable/LecteursProfesseursKrT.h"
#include "imports/timetable/LecteursReferencesKrT.h"
#include "imports/timetable/LectureCoursKrT.h"
#include "imports/timetable/LectureElevesKrT.h"
#include "imports/timetable/LectureResponsablesKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/I_TransactionBase.h"

namespace qv {

QV_RESOURCESTRING(SDonneeConseilsDeClasseKrT, u"Conseils de classe")
QV_RESOURCESTRING(SImportKrTInterrompu, u"L'import a été interrompu.")
QV_RESOURCESTRING(SImportKrTFichierRefuse, u"Fichier %0:s : %1:s")

namespace {

using V = TGestionVersionImportDonneesExternes;

bool KrtAuMoins(Cardinal AAnnee) { return V::LesDonneesExternesProviennentAuMoinsDeKRTAnnee(AAnnee); }
bool ZqAuMoins(Cardinal AAnnee) { return V::LesDonneesExternesProviennentAuMoinsDeZQAnnee(AAnnee); }

// A cancel asked for between two records ends the run, as a reader's fault does.
TypeActionDBase AvecInterruption(TypeActionDBase AAction) {
  if (!AAction) return AAction;
  return [Action = std::move(AAction)](TFichierDBase& AFichier) {
    if (ContexteLectureKrT && ContexteLectureKrT->Interrompu()) throw ELectureKrT(Texte(SImportKrTInterrompu));
    return Action(AFichier);
  };
}

// KRT_ELEVE.DBF in an update: from 2011, courses chosen without students only tie the student
// relations to the base's students; otherwise the base's students are updated, then the new
// students read as a build reads them, each when chosen (both on the same record).
Integer LireElevesMAJKrT(TFichierDBase& AFichier) {
  const TContexteImportKrT* C = ContexteLectureKrT;
  if (!C) return 0;
  const bool Eleves = C->Contient(I_KRT_Eleve), MiseAJour = C->Contient(I_KRT_MAJEleve);
  if (KrtAuMoins(2011) && C->Contient(I_KRT_Cours) && !Eleves && !MiseAJour) return MettreAJourGroupesElevesKrT(AFichier);
  if (MiseAJour) MettreAJourElevesKrT(AFichier);
  if (Eleves) LireElevesKrT(AFichier);
  return 0;
}

TypeActionPostTraitementDBase PostChargementFichierKrT(const String& ANomFichier) {
  for (const auto& L : LecteursCoursKrT)
    if (CleNomFlux(L.FNomFichier) == CleNomFlux(ANomFichier)) return L.FPostChargement;
  for (const auto& L : LecteursElevesKrT)
    if (CleNomFlux(L.FNomFichier) == CleNomFlux(ANomFichier)) return L.FPostChargement;
  return nullptr;
}

// The declarations of one list or block, all of one kind.
class TDeclarationsKrT {
 public:
  TDeclarationsKrT(ICollectionFluxImportExport* ACollection, TypeDonneeImportKRT AType, bool AMiseAJour)
      : FCollection(ACollection), FType(AType), FMiseAJour(AMiseAJour) {}

  void Donnee(const String& ANom) const { DeclarerFichierOuDonnee(nullptr, false, ANom, {}, {}, FType); }
  // APostChargement: the file's post-load procedure is run after it.
  void Fichier(const char16_t* ANom, bool APostChargement = false) const {
    DeclarerFichierOuDonnee(FCollection, true, ANom, ANom, AvecInterruption(ActionFichierKrT(ANom, FMiseAJour)), FType,
                            APostChargement ? PostChargementFichierKrT(ANom) : nullptr);
  }
  void R(const String& APere, const String& AFils) const { DeclarerLiaison(true, APere, AFils, FType); }
  void O(const String& APere, const String& AFils) const { DeclarerLiaison(false, APere, AFils, FType); }

 private:
  ICollectionFluxImportExport* FCollection;
  TypeDonneeImportKRT FType;
  bool FMiseAJour;
};

void DeclarerListeConstructionKrT(ICollectionFluxImportExport* ACollection) {
  const TDeclarationsKrT D(ACollection, I_KRT_Tout, false);
  const bool K2008 = KrtAuMoins(2008), K2010 = KrtAuMoins(2010), K2011 = KrtAuMoins(2011);
  const bool NouveauxCours = V::NouvelleGestionKRTDImportDesCours();
  const bool NouveauxLogins = V::NouveauCodageLoginEtMotDePasse();
  const String Conseils = Texte(SDonneeConseilsDeClasseKrT);
  for (const char16_t* N :
       {u"Constantes", u"Niveaux", u"Civilités", u"Régimes", u"Matières", u"Disciplines", u"Professeurs",
        u"Absences Professeurs", u"Classes", u"Groupes", u"Partitions", u"Parties de classe", u"Précisions",
        u"Relations groupe / classe", u"Cours", u"Mefs", u"Relations classe / mef", u"Services", u"Jours fériés",
        u"Elèves", u"Période classe", u"Etablissement"})
    D.Donnee(N);
  D.Donnee(Conseils);

  for (const char16_t* N : {u"KRT_CONSTANTE.DBF", u"KRT_LIBELLEHEURE.DBF", u"KRT_PERIODE.DBF", u"KRT_CIVILITE.DBF",
                            u"KRT_REGIME.DBF", u"KRT_NIVEAU.DBF", u"KRT_JOURFERIE.DBF", u"KRT_PAYS.DBF"})
    D.Fichier(N);
  if (!K2008) D.Fichier(u"KRT_LIEU.DBF");
  if (K2010) D.Fichier(u"KRT_DEPARTEMENT.DBF");
  for (const char16_t* N : {u"KRT_VILLE.DBF", u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF", u"KRT_PROVENANCE.DBF",
                            u"KRT_STATUTELEVE.DBF", u"KRT_LIENPARENTE.DBF", u"KRT_MOTIFSORTIE.DBF",
                            u"KRT_PROFESSIONSITUATION.DBF"})
    D.Fichier(N);
  if (K2010 && !NouveauxLogins) D.Fichier(u"KRT_AUTHENTIFIANT.DBF");
  if (K2010) D.Fichier(u"KRT_INSPECTEUR.DBF");
  D.Fichier(u"KRT_ELEVE.DBF");
  if (K2011) D.Fichier(u"KRT_RELATIONGROUPEELEVE.DBF");
  D.Fichier(u"KRT_RESPONSABLE.DBF");
  if (K2011)
    D.Fichier(u"KRT_RELATIONELEVERESPONSABLE.DBF", true);
  else
    D.Fichier(u"KRT_RESPONSABLESELEVE.DBF");
  for (const char16_t* N : {u"KRT_MATIEREELEVE.DBF", u"KRT_CALENDRIER.DBF", u"KRT_ETAB.DBF", u"KRT_MATIERE.DBF",
                            u"KRT_DISCIPLINE.DBF", u"KRT_PROFESSEUR.DBF", u"KRT_MOTIFDABSENCE.DBF",
                            u"KRT_ABSENCE.DBF", u"KRT_CLASSE.DBF", u"KRT_GROUPE.DBF", u"KRT_PARTIE.DBF",
                            u"KRT_PARTITION.DBF"})
    D.Fichier(N);
  if (!K2008) D.Fichier(u"KRT_RELATIONRESSOURCE.DBF");
  D.Fichier(u"KRT_COURS.DBF", true);
  D.Fichier(u"KRT_RELATIONCOURS.DBF");
  if (NouveauxCours) {
    if (K2008) {
      D.Fichier(u"KRT_ETIQUETTECOURS.DBF");
      D.Fichier(u"KRT_RELATIONCOURSETIQUETTE.DBF");
    }
    D.Fichier(u"KRT_ANNULATIONCOURS.DBF");
    D.Fichier(u"KRT_RELATIONCOURSSUBSTITUT.DBF");
  }
  if (!K2008) D.Fichier(u"KRT_PRECISION.DBF");
  for (const char16_t* N : {u"KRT_SALLE.DBF", u"KRT_MEF.DBF", u"KRT_RELATIONCLASSEMEF.DBF",
                            u"KRT_SESSIONCONSEIL.DBF", u"KRT_CONSEILDECLASSE.DBF"})
    D.Fichier(N);

  D.R(u"Constantes", u"KRT_CONSTANTE.DBF");
  D.R(u"Constantes", u"KRT_LIBELLEHEURE.DBF");
  D.R(u"Constantes", u"KRT_PERIODE.DBF");
  D.R(u"Niveaux", u"KRT_NIVEAU.DBF");
  D.R(u"Civilités", u"KRT_CIVILITE.DBF");
  D.R(u"Régimes", u"KRT_REGIME.DBF");
  D.R(u"Matières", u"KRT_MATIERE.DBF");
  D.R(u"Disciplines", u"KRT_DISCIPLINE.DBF");
  if (K2010) D.O(u"Professeurs", u"KRT_DEPARTEMENT.DBF");
  D.O(u"Professeurs", u"KRT_VILLE.DBF");
  D.O(u"Professeurs", u"KRT_PAYS.DBF");
  D.R(u"Professeurs", u"KRT_PROFESSEUR.DBF");
  D.O(u"Professeurs", u"Civilités");
  D.O(u"Professeurs", u"Disciplines");
  D.R(u"Absences Professeurs", u"Professeurs");
  D.O(u"Absences Professeurs", u"Matières");
  D.O(u"Absences Professeurs", u"KRT_MOTIFDABSENCE.DBF");
  D.R(u"Absences Professeurs", u"KRT_ABSENCE.DBF");
  D.R(u"Classes", u"KRT_CLASSE.DBF");
  D.O(u"Classes", u"Niveaux");
  D.R(u"Groupes", u"KRT_GROUPE.DBF");
  D.R(u"Partitions", u"Classes");
  D.R(u"Partitions", u"KRT_PARTITION.DBF");
  D.R(u"Parties de classe", u"Partitions");
  D.R(u"Parties de classe", u"KRT_PARTIE.DBF");
  for (const char16_t* N : {u"Professeurs", u"Classes", u"Parties de classe"}) D.R(u"Précisions", N);
  if (!K2008) D.R(u"Précisions", u"KRT_PRECISION.DBF");
  for (const char16_t* N : {u"Groupes", u"Classes", u"Parties de classe"}) D.R(u"Relations groupe / classe", N);
  if (!K2008) D.R(u"Relations groupe / classe", u"KRT_RELATIONRESSOURCE.DBF");
  D.O(u"Cours", u"Précisions");
  for (const char16_t* N :
       {u"Matières", u"Professeurs", u"Classes", u"Groupes", u"Partitions", u"Parties de classe",
        u"Relations groupe / classe", u"KRT_COURS.DBF", u"KRT_RELATIONCOURS.DBF", u"KRT_SALLE.DBF"})
    D.R(u"Cours", N);
  if (NouveauxCours) {
    D.R(u"Cours", u"KRT_ANNULATIONCOURS.DBF");
    D.R(u"Cours", u"KRT_RELATIONCOURSSUBSTITUT.DBF");
    if (K2008) {
      D.O(u"Cours", u"KRT_ETIQUETTECOURS.DBF");
      D.O(u"Cours", u"KRT_RELATIONCOURSETIQUETTE.DBF");
    }
  }
  D.R(u"Services", u"Cours");
  D.R(u"Mefs", u"KRT_MEF.DBF");
  D.R(u"Relations classe / mef", u"Mefs");
  D.R(u"Relations classe / mef", u"Classes");
  D.R(u"Relations classe / mef", u"KRT_RELATIONCLASSEMEF.DBF");
  D.R(u"Jours fériés", u"KRT_JOURFERIE.DBF");
  D.O(u"Jours fériés", u"Constantes");
  D.O(u"Elèves", u"Régimes");
  D.O(u"Elèves", u"KRT_PAYS.DBF");
  if (!K2008) D.O(u"Elèves", u"KRT_LIEU.DBF");
  if (K2010) D.O(u"Elèves", u"KRT_DEPARTEMENT.DBF");
  for (const char16_t* N : {u"KRT_VILLE.DBF", u"KRT_STATUTELEVE.DBF", u"KRT_PROVENANCE.DBF", u"KRT_MOTIFSORTIE.DBF"})
    D.O(u"Elèves", N);
  if (K2011) D.O(u"Elèves", u"KRT_RELATIONGROUPEELEVE.DBF");
  D.R(u"Elèves", u"KRT_ELEVE.DBF");
  for (const char16_t* N :
       {u"KRT_MATIEREELEVE.DBF", u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF", u"KRT_LIENPARENTE.DBF"})
    D.O(u"Elèves", N);
  if (K2010) D.O(u"Elèves", u"KRT_AUTHENTIFIANT.DBF");
  D.O(u"Elèves", u"KRT_RESPONSABLE.DBF");
  D.O(u"Elèves", K2011 ? u"KRT_RELATIONELEVERESPONSABLE.DBF" : u"KRT_RESPONSABLESELEVE.DBF");
  D.R(u"Période classe", u"KRT_CALENDRIER.DBF");
  D.R(u"Etablissement", u"KRT_ETAB.DBF");
  D.R(Conseils, u"KRT_SESSIONCONSEIL.DBF");
  D.R(Conseils, u"KRT_CONSEILDECLASSE.DBF");
  D.R(Conseils, u"Cours");
}

void DeclarerListeConstructionZQ(ICollectionFluxImportExport* ACollection) {
  const TDeclarationsKrT D(ACollection, I_KRT_Tout, false);
  const bool Z2010 = ZqAuMoins(2010), Z2011 = ZqAuMoins(2011);
  for (const char16_t* N : {u"Constantes", u"Civilités", u"Matières", u"Professeurs", u"Classes", u"Groupes",
                            u"Partitions", u"Parties de classe", u"Relations groupe / classe", u"Cours",
                            u"Services", u"Jours fériés", u"Elèves"})
    D.Donnee(N);
  if (Z2011) D.Donnee(u"Etablissement");

  for (const char16_t* N : {u"KRT_CONSTANTE.DBF", u"KRT_LIBELLEHEURE.DBF", u"KRT_CIVILITE.DBF",
                            u"KRT_JOURFERIE.DBF", u"KRT_PAYS.DBF", u"KRT_LIEU.DBF"})
    D.Fichier(N);
  if (Z2010)
    for (const char16_t* N : {u"KRT_VILLE.DBF", u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF", u"KRT_LIENPARENTE.DBF"})
      D.Fichier(N);
  D.Fichier(u"KRT_ELEVE.DBF");
  if (Z2010) {
    D.Fichier(u"KRT_RESPONSABLE.DBF");
    D.Fichier(u"KRT_RESPONSABLESELEVE.DBF");
  }
  for (const char16_t* N : {u"KRT_MATIERE.DBF", u"KRT_PROFESSEUR.DBF", u"KRT_CLASSE.DBF", u"KRT_GROUPE.DBF",
                            u"KRT_PARTIE.DBF", u"KRT_PARTITION.DBF", u"KRT_RELATIONRESSOURCE.DBF"})
    D.Fichier(N);
  D.Fichier(u"KRT_COURS.DBF", true);
  D.Fichier(u"KRT_RELATIONCOURS.DBF");
  D.Fichier(u"KRT_SALLE.DBF");
  if (Z2011) D.Fichier(u"KRT_ETAB.DBF");

  D.R(u"Constantes", u"KRT_CONSTANTE.DBF");
  D.R(u"Constantes", u"KRT_LIBELLEHEURE.DBF");
  D.R(u"Civilités", u"KRT_CIVILITE.DBF");
  D.R(u"Matières", u"KRT_MATIERE.DBF");
  if (Z2010) D.O(u"Professeurs", u"KRT_VILLE.DBF");
  D.O(u"Professeurs", u"KRT_PAYS.DBF");
  D.R(u"Professeurs", u"KRT_PROFESSEUR.DBF");
  D.O(u"Professeurs", u"Civilités");
  D.R(u"Classes", u"KRT_CLASSE.DBF");
  D.R(u"Groupes", u"KRT_GROUPE.DBF");
  D.R(u"Partitions", u"Classes");
  D.R(u"Partitions", u"KRT_PARTITION.DBF");
  D.R(u"Parties de classe", u"Partitions");
  D.R(u"Parties de classe", u"KRT_PARTIE.DBF");
  for (const char16_t* N : {u"Groupes", u"Classes", u"Parties de classe", u"KRT_RELATIONRESSOURCE.DBF"})
    D.R(u"Relations groupe / classe", N);
  for (const char16_t* N :
       {u"Matières", u"Professeurs", u"Classes", u"Groupes", u"Partitions", u"Parties de classe",
        u"Relations groupe / classe", u"KRT_COURS.DBF", u"KRT_RELATIONCOURS.DBF", u"KRT_SALLE.DBF"})
    D.R(u"Cours", N);
  D.R(u"Services", u"Cours");
  D.R(u"Jours fériés", u"KRT_JOURFERIE.DBF");
  D.O(u"Jours fériés", u"Constantes");
  D.O(u"Elèves", u"KRT_PAYS.DBF");
  D.O(u"Elèves", u"KRT_LIEU.DBF");
  if (Z2010) D.O(u"Elèves", u"KRT_VILLE.DBF");
  D.R(u"Elèves", u"KRT_ELEVE.DBF");
  if (Z2010)
    for (const char16_t* N : {u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF", u"KRT_LIENPARENTE.DBF",
                              u"KRT_RESPONSABLE.DBF", u"KRT_RESPONSABLESELEVE.DBF"})
      D.O(u"Elèves", N);
  if (Z2011) D.R(u"Etablissement", u"KRT_ETAB.DBF");
}

void DeclarerListeMiseAJour(ICollectionFluxImportExport* ACollection, Byte AGenre,
                            const TypeSetDonneeImportKRT& ADonnees) {
  const bool PasZQ = AGenre != cGenreImportRecuperationZQ && AGenre != cGenreImportMAJAutoCoursZQ;
  const bool DeKRT = V::LesDonneesExternesProviennentDKRT();
  const bool KouZ2010 = DeKRT || ZqAuMoins(2010);
  const bool K2008 = KrtAuMoins(2008), K2010 = KrtAuMoins(2010), K2011 = KrtAuMoins(2011);
  const bool NouveauxCours = V::NouvelleGestionKRTDImportDesCours();
  const bool NouveauxLogins = V::NouveauCodageLoginEtMotDePasse();
  const bool ElevesChoisis = ADonnees.Contient(I_KRT_Eleve) || ADonnees.Contient(I_KRT_MAJEleve);
  const bool CoursChoisis = ADonnees.Contient(I_KRT_Cours);

  if (ADonnees.Contient(I_KRT_MAJProfesseur) || ADonnees.Contient(I_KRT_Professeur)) {
    const TDeclarationsKrT D(ACollection, I_KRT_MAJProfesseur, true);
    const bool Authentifiants = PasZQ && K2010 && !NouveauxLogins && ADonnees.Contient(I_KRT_Professeur);
    D.Donnee(u"Professeurs");
    D.Fichier(u"KRT_PROFESSEUR.DBF");
    D.Fichier(u"KRT_CIVILITE.DBF");
    if (PasZQ) {
      D.Fichier(u"KRT_DISCIPLINE.DBF");
      if (K2010) D.Fichier(u"KRT_DEPARTEMENT.DBF");
    }
    if (KouZ2010) {
      D.Fichier(u"KRT_VILLE.DBF");
      D.Fichier(u"KRT_PAYS.DBF");
    }
    if (Authentifiants) D.Fichier(u"KRT_AUTHENTIFIANT.DBF");
    D.O(u"Professeurs", u"KRT_CIVILITE.DBF");
    if (PasZQ) {
      D.O(u"Professeurs", u"KRT_DISCIPLINE.DBF");
      if (K2010) D.O(u"Professeurs", u"KRT_DEPARTEMENT.DBF");
    }
    if (KouZ2010) {
      D.O(u"Professeurs", u"KRT_VILLE.DBF");
      D.O(u"Professeurs", u"KRT_PAYS.DBF");
    }
    if (Authentifiants) D.O(u"Professeurs", u"KRT_AUTHENTIFIANT.DBF");
    D.R(u"Professeurs", u"KRT_PROFESSEUR.DBF");
  }

  if (ElevesChoisis) {
    const TDeclarationsKrT D(ACollection, I_KRT_Eleve, true);
    D.Donnee(u"Civilités");
    if (PasZQ)
      for (const char16_t* N : {u"Niveaux", u"Régimes", u"Mefs", u"Relations classe / mef"}) D.Donnee(N);
    D.Donnee(u"Classes");
    D.Donnee(u"Groupes");
    if (KouZ2010) D.Donnee(u"Responsables");
    D.Donnee(u"Elèves");

    D.Fichier(u"KRT_CLASSE.DBF");
    D.Fichier(u"KRT_GROUPE.DBF");
    if (PasZQ)
      for (const char16_t* N : {u"KRT_NIVEAU.DBF", u"KRT_MEF.DBF", u"KRT_RELATIONCLASSEMEF.DBF"}) D.Fichier(N);
    D.Fichier(u"KRT_CIVILITE.DBF");
    if (PasZQ) D.Fichier(u"KRT_REGIME.DBF");
    D.Fichier(u"KRT_PAYS.DBF");
    if (!K2008) D.Fichier(u"KRT_LIEU.DBF");
    if (PasZQ) {
      for (const char16_t* N : {u"KRT_PROVENANCE.DBF", u"KRT_STATUTELEVE.DBF", u"KRT_MOTIFSORTIE.DBF"}) D.Fichier(N);
      if (K2010) D.Fichier(u"KRT_DEPARTEMENT.DBF");
    }
    if (KouZ2010) D.Fichier(u"KRT_VILLE.DBF");
    D.Fichier(u"KRT_ELEVE.DBF");
    D.Fichier(u"KRT_MATIERE.DBF");
    if (PasZQ) D.Fichier(u"KRT_MATIEREELEVE.DBF");
    if (KouZ2010)
      for (const char16_t* N : {u"KRT_LIENPARENTE.DBF", u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF"}) D.Fichier(N);
    if (PasZQ) D.Fichier(u"KRT_RELATIONPROFESSIONSITUATION.DBF");
    if (K2011) D.Fichier(u"KRT_RELATIONGROUPEELEVE.DBF");
    if (KouZ2010) {
      D.Fichier(u"KRT_RESPONSABLE.DBF");
      if (K2011)
        D.Fichier(u"KRT_RELATIONELEVERESPONSABLE.DBF", true);
      else
        D.Fichier(u"KRT_RESPONSABLESELEVE.DBF");
    }

    D.R(u"Civilités", u"KRT_CIVILITE.DBF");
    if (PasZQ) D.R(u"Régimes", u"KRT_REGIME.DBF");
    if (KouZ2010) {
      for (const char16_t* N : {u"KRT_SITUATION.DBF", u"KRT_PROFESSION.DBF", u"KRT_LIENPARENTE.DBF"})
        D.O(u"Responsables", N);
      if (PasZQ) {
        D.O(u"Responsables", u"KRT_RELATIONPROFESSIONSITUATION.DBF");
        if (K2010) D.O(u"Responsables", u"KRT_DEPARTEMENT.DBF");
      }
      D.O(u"Responsables", u"KRT_VILLE.DBF");
      D.O(u"Responsables", u"KRT_PAYS.DBF");
      D.R(u"Responsables", u"KRT_RESPONSABLE.DBF");
    }
    D.R(u"Classes", u"KRT_CLASSE.DBF");
    if (PasZQ) D.R(u"Niveaux", u"KRT_NIVEAU.DBF");
    D.R(u"Groupes", u"KRT_GROUPE.DBF");
    if (PasZQ) D.O(u"Elèves", u"Régimes");
    D.O(u"Elèves", u"KRT_PAYS.DBF");
    if (!K2008) D.O(u"Elèves", u"KRT_LIEU.DBF");
    for (const char16_t* N : {u"KRT_STATUTELEVE.DBF", u"KRT_PROVENANCE.DBF", u"KRT_MOTIFSORTIE.DBF"})
      D.O(u"Elèves", N);
    if (PasZQ && K2010) D.O(u"Elèves", u"KRT_DEPARTEMENT.DBF");
    if (KouZ2010) D.O(u"Elèves", u"KRT_VILLE.DBF");
    if (K2011) D.O(u"Elèves", u"KRT_RELATIONGROUPEELEVE.DBF");
    D.R(u"Elèves", u"KRT_ELEVE.DBF");
    D.O(u"Elèves", u"KRT_MATIERE.DBF");
    if (PasZQ) D.O(u"Elèves", u"KRT_MATIEREELEVE.DBF");
    if (KouZ2010) D.O(u"Elèves", K2011 ? u"KRT_RELATIONELEVERESPONSABLE.DBF" : u"KRT_RESPONSABLESELEVE.DBF");
    if (PasZQ) {
      D.R(u"Mefs", u"KRT_MEF.DBF");
      D.R(u"Relations classe / mef", u"Mefs");
      D.R(u"Relations classe / mef", u"Classes");
      D.R(u"Relations classe / mef", u"KRT_RELATIONCLASSEMEF.DBF");
    }
  }

  if (CoursChoisis) {
    const TDeclarationsKrT D(ACollection, I_KRT_Cours, true);
    const bool ElevesDuBloc = K2011 && !ElevesChoisis;
    D.Donnee(u"Constantes");
    D.Donnee(u"Matières");
    D.Donnee(u"Professeurs");
    if (DeKRT) D.Donnee(u"Absences Professeurs");
    for (const char16_t* N : {u"Classes", u"Groupes", u"Partitions", u"Parties de classe"}) D.Donnee(N);
    if (PasZQ) D.Donnee(u"Précisions");
    D.Donnee(u"Relations groupe / classe");
    D.Donnee(u"Cours");

    D.Fichier(u"KRT_CONSTANTE.DBF");
    D.Fichier(u"KRT_LIBELLEHEURE.DBF");
    if (PasZQ) D.Fichier(u"KRT_PERIODE.DBF");
    for (const char16_t* N : {u"KRT_MATIERE.DBF", u"KRT_CIVILITE.DBF", u"KRT_PROFESSEUR.DBF"}) D.Fichier(N);
    if (DeKRT) {
      D.Fichier(u"KRT_MOTIFDABSENCE.DBF");
      D.Fichier(u"KRT_ABSENCE.DBF");
    }
    for (const char16_t* N : {u"KRT_CLASSE.DBF", u"KRT_GROUPE.DBF", u"KRT_PARTIE.DBF", u"KRT_PARTITION.DBF"})
      D.Fichier(N);
    if (!K2008) D.Fichier(u"KRT_RELATIONRESSOURCE.DBF");
    if (ElevesDuBloc) {
      D.Fichier(u"KRT_RELATIONGROUPEELEVE.DBF");
      D.Fichier(u"KRT_ELEVE.DBF");
    }
    D.Fichier(u"KRT_COURS.DBF", true);
    D.Fichier(u"KRT_RELATIONCOURS.DBF");
    if (NouveauxCours) {
      D.Fichier(u"KRT_RELATIONCOURSSUBSTITUT.DBF", true);
      if (K2008) {
        D.Fichier(u"KRT_ETIQUETTECOURS.DBF");
        D.Fichier(u"KRT_RELATIONCOURSETIQUETTE.DBF");
      }
      D.Fichier(u"KRT_ANNULATIONCOURS.DBF");
    }
    if (PasZQ && !K2008) D.Fichier(u"KRT_PRECISION.DBF");
    D.Fichier(u"KRT_SALLE.DBF");

    D.R(u"Constantes", u"KRT_CONSTANTE.DBF");
    D.R(u"Constantes", u"KRT_LIBELLEHEURE.DBF");
    if (PasZQ) D.O(u"Constantes", u"KRT_PERIODE.DBF");
    D.R(u"Matières", u"KRT_MATIERE.DBF");
    D.O(u"Professeurs", u"KRT_CIVILITE.DBF");
    D.R(u"Professeurs", u"KRT_PROFESSEUR.DBF");
    if (DeKRT) {
      D.O(u"Absences Professeurs", u"KRT_MOTIFDABSENCE.DBF");
      D.R(u"Absences Professeurs", u"KRT_ABSENCE.DBF");
    }
    D.R(u"Classes", u"KRT_CLASSE.DBF");
    D.R(u"Groupes", u"KRT_GROUPE.DBF");
    if (ElevesDuBloc) {
      D.O(u"Groupes", u"KRT_RELATIONGROUPEELEVE.DBF");
      D.O(u"Groupes", u"KRT_ELEVE.DBF");
    }
    D.R(u"Partitions", u"Classes");
    D.R(u"Partitions", u"KRT_PARTITION.DBF");
    D.R(u"Parties de classe", u"Partitions");
    D.R(u"Parties de classe", u"KRT_PARTIE.DBF");
    if (PasZQ) {
      for (const char16_t* N : {u"Professeurs", u"Classes", u"Parties de classe"}) D.R(u"Précisions", N);
      if (!K2008) D.R(u"Précisions", u"KRT_PRECISION.DBF");
    }
    for (const char16_t* N : {u"Groupes", u"Classes", u"Parties de classe"}) D.R(u"Relations groupe / classe", N);
    if (!K2008) D.R(u"Relations groupe / classe", u"KRT_RELATIONRESSOURCE.DBF");
    D.O(u"Cours", u"Précisions");
    for (const char16_t* N :
         {u"Matières", u"Professeurs", u"Classes", u"Groupes", u"Partitions", u"Parties de classe",
          u"Relations groupe / classe", u"KRT_COURS.DBF", u"KRT_RELATIONCOURS.DBF", u"KRT_SALLE.DBF"})
      D.R(u"Cours", N);
    if (NouveauxCours) {
      D.R(u"Cours", u"KRT_RELATIONCOURSSUBSTITUT.DBF");
      D.R(u"Cours", u"KRT_ANNULATIONCOURS.DBF");
      if (K2008) {
        D.O(u"Cours", u"KRT_ETIQUETTECOURS.DBF");
        D.O(u"Cours", u"KRT_RELATIONCOURSETIQUETTE.DBF");
      }
    }
  }

  if (ADonnees.Contient(I_KRT_ConseilDeClasse)) {
    const TDeclarationsKrT D(ACollection, I_KRT_ConseilDeClasse, true);
    const String Conseils = Texte(SDonneeConseilsDeClasseKrT);
    D.Donnee(Conseils);
    for (const char16_t* N : {u"KRT_CLASSE.DBF", u"KRT_PROFESSEUR.DBF", u"KRT_SESSIONCONSEIL.DBF",
                              u"KRT_CONSEILDECLASSE.DBF"})
      D.Fichier(N);
    if (!CoursChoisis) {
      D.Fichier(u"KRT_COURS.DBF", true);
      D.Fichier(u"KRT_RELATIONCOURS.DBF");
    }
    for (const char16_t* N : {u"KRT_SESSIONCONSEIL.DBF", u"KRT_CONSEILDECLASSE.DBF", u"KRT_CLASSE.DBF",
                              u"KRT_PROFESSEUR.DBF"})
      D.R(Conseils, N);
    if (!CoursChoisis) {
      D.R(Conseils, u"KRT_COURS.DBF");
      D.R(Conseils, u"KRT_RELATIONCOURS.DBF");
    }
  }
}

bool EstConstruction(Byte AGenre) {
  return AGenre == cGenreImportConstructionKRT || AGenre == cGenreImportConstructionZQ;
}
bool EstMiseAJour(Byte AGenre) {
  return AGenre == cGenreImportRecuperationKRT || AGenre == cGenreImportRecuperationZQ ||
         AGenre == cGenreImportMAJAutoCoursKRT || AGenre == cGenreImportMAJAutoCoursZQ;
}

// The run's transaction of the current base: rolled back unless committed.
class TTransactionImportKrT {
 public:
  TTransactionImportKrT() {
    if (TBaseXiDor* Base = BaseXiDorAppelsGardes()) FNiveau = Base->DebuterTransaction(cModeTransactionNormal);
  }
  ~TTransactionImportKrT() { Terminer(false); }
  TTransactionImportKrT(const TTransactionImportKrT&) = delete;
  TTransactionImportKrT& operator=(const TTransactionImportKrT&) = delete;

  // False when the commit failed (the level is then rolled back).
  bool Terminer(bool AValider) {
    const TRef<ITransactionBase> N = std::exchange(FNiveau, {});
    if (!N) return true;
    if (AValider) {
      try {
        N->Valider();
        return true;
      } catch (...) {
      }
    }
    try {
      N->Annuler();
    } catch (...) {
    }
    return !AValider;
  }

 private:
  TRef<ITransactionBase> FNiveau;
};

}  // namespace

TypeActionDBase ActionFichierKrT(const String& ANomFichier, bool AMiseAJour) {
  const String Cle = CleNomFlux(ANomFichier);
  const auto Meme = [&](const char16_t* ANom) { return CleNomFlux(ANom) == Cle; };
  if (AMiseAJour && Meme(u"KRT_ELEVE.DBF")) return ActionDeLecteurKrT(&LireElevesMAJKrT);
  for (const auto& L : LecteursCoursKrT)
    if (Meme(L.FNomFichier)) return ActionDeLecteurKrT(L.FLecteur);
  for (const auto& L : LecteursElevesKrT)
    if (Meme(L.FNomFichier)) return ActionDeLecteurKrT(AMiseAJour && L.FLecteurMAJ ? L.FLecteurMAJ : L.FLecteur);
  for (const auto* Table : {&LecteursCalendrierKrT[0], &LecteursReferencesKrT[0], &LecteursProfesseursKrT[0],
                            &LecteursClassesKrT[0]}) {
    const size_t Nombre = Table == LecteursCalendrierKrT     ? std::size(LecteursCalendrierKrT)
                          : Table == LecteursReferencesKrT   ? std::size(LecteursReferencesKrT)
                          : Table == LecteursProfesseursKrT ? std::size(LecteursProfesseursKrT)
                                                             : std::size(LecteursClassesKrT);
    if (const TypeActionLecteurKrT A = ActionDeFichierKrT(Table, Nombre, ANomFichier)) return A;
  }
  return {};
}

bool ChercherFichiersKrTDBase(ICollectionFluxImportExport* ACollection) {
  EtatCalendrierKrT.RAZ();
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  switch (GenreImportEnCours) {
    case cGenreImportConstructionKRT:
      DeclarerListeConstructionKrT(ACollection);
      break;
    case cGenreImportConstructionZQ:
      DeclarerListeConstructionZQ(ACollection);
      break;
    case cGenreImportRecuperationKRT:
    case cGenreImportRecuperationZQ:
    case cGenreImportMAJAutoCoursKRT:
    case cGenreImportMAJAutoCoursZQ:
      DeclarerListeMiseAJour(ACollection, GenreImportEnCours, DonneesImportSelectionnees);
      break;
    default:
      break;
  }
  EtatCalendrierKrT.RangPlaceLibelleKrT = 0;
  return true;
}

bool ImporterDonneesKrT(ICollectionFluxImportExport* ACollection, TUtilitaireCorrespondanceEleve* ACorrespondance,
                        TContexteImportKrT& AContexte) {
  UtilitaireCorrespondanceEleveEnCours = ACorrespondance;
  AContexte.CorrespondanceEleves = ACorrespondance;
  std::unique_ptr<TImportConseilsDeClasseKRT> Conseils;
  if (TImportConseilsDeClasseKRT::EstAutorise(false, AContexte.Genre, AContexte.Donnees))
    Conseils = std::make_unique<TImportConseilsDeClasseKRT>();
  ImportConseilsDeClasseEnCours = Conseils.get();
  AContexte.ImportConseils = Conseils.get();
  ElevesNonEcritsKrT.clear();
  struct TFin {
    TContexteImportKrT& C;
    ~TFin() {
      ImportConseilsDeClasseEnCours = nullptr;
      C.ImportConseils = nullptr;
      UtilitaireCorrespondanceEleveEnCours = nullptr;
    }
  } Fin{AContexte};

  // A table the dBASE layer refuses (its bounds, its header) ends the run as a reader's fault.
  // The course import's weeks and start are those the constants reader settled: the run takes
  // them once the files are read, never before.
  AContexte.LireFichiersKrT = [ACollection, &AContexte] {
    LireLesFichiersKrTDBase(ACollection, [](const String& AMessage) {
      TypeFichierOuDonneeKrTDBase I;
      const String Nom =
          LireFichierOuDonnee(EtatLectureDBaseKrT.NumeroFichierEnCours, I) ? I.NomfichierOuDonnee : String();
      throw ELectureKrT(Texte(SImportKrTFichierRefuse, {Nom, AMessage}));
    });
    AContexte.PrendreEtatLectureKrT();
  };
  TLectureKrTEnCours Lecture(AContexte);
  TTransactionImportKrT Transaction;
  AContexte.Echec = false;
  try {
    if (EstConstruction(AContexte.Genre))
      ConstruireBaseDepuisKrT(AContexte);
    else if (EstMiseAJour(AContexte.Genre))
      RecupererDonneesKrT(AContexte);
  } catch (...) {
    if (AContexte.AvantFinTransaction) AContexte.AvantFinTransaction(false);
    Transaction.Terminer(false);
    if (!EstConstruction(AContexte.Genre)) EnregistrerOperationsRecuperationKrT(AContexte, true);
    throw;
  }
  if (AContexte.AvantFinTransaction) AContexte.AvantFinTransaction(!AContexte.Echec);
  if (!Transaction.Terminer(!AContexte.Echec)) AContexte.Echec = true;
  if (EstMiseAJour(AContexte.Genre)) EnregistrerOperationsRecuperationKrT(AContexte, AContexte.Echec);
  return AContexte.Echec;
}

}  // namespace qv
