#include "admin/ModeleSauvegardeArchivage.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"

namespace qv {

QV_DEFINIR_CLASSE(TModeleSauvegardeArchivage, TObjetInterfacable)

namespace {

void AjouterBooleen(TNoeudXml& ANoeud, StringView ANom, bool A) { AjouterEnfantTexte(ANoeud, ANom, A ? u"true" : u"false"); }

bool LireBooleenModele(const TNoeudXml& ANoeud, StringView ANom) {
  String T;
  return TexteEnfant(ANoeud, ANom, T) && ComparerChainesSansCasse(Trim(T), u"true") == 0;
}

Int64 LireEntierModele(const TNoeudXml& ANoeud, StringView ANom, Int64 AMin, Int64 AMax) {
  String T;
  Int64 V = 0;
  if (!TexteEnfant(ANoeud, ANom, T) || !EssayerEntierDecimal(T, V, AMin, AMax)) return 0;
  return V;
}

// A stored number of minutes as a fraction of a day (out of a day's range: midnight).
TDateTime LireMinutesModele(const TNoeudXml& ANoeud, StringView ANom) {
  return static_cast<TDateTime>(LireEntierModele(ANoeud, ANom, 0, 1439)) / 1440.0;
}

}  // namespace

Integer MinutesDepuisMinuit(TDateTime AHeure) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(TimeOf(AHeure), H, M, S, Ms);
  return static_cast<Integer>(H) * 60 + M;
}

TModeleSauvegardeArchivage::TModeleSauvegardeArchivage(TRef<IPersistanceParametresApplicatif> APersistance,
                                                       TRef<IGestionnaireRepertoire> AGestionnaireRepertoire)
    : TObjetInterfacable(true), FPersistance(std::move(APersistance)), FGestionnaireRepertoire(std::move(AGestionnaireRepertoire)) {}

void TModeleSauvegardeArchivage::Charger() {
  if (!FPersistance) return;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (!FPersistance->ChercherSection(CSectionModeleSauvegardeArchivage, Section, Version, DepuisCollecteur)) return;
  FModeleActif = LireBooleenModele(Section, u"MODELEACTIF");
  if (const TNoeudXml S = EnfantNomme(Section, u"SAUVEGARDE"); !S.EstNul()) {
    FPointInitial = LireMinutesModele(S, u"POINTINITIAL");
    FNombreSauvegardesParJour = static_cast<Integer>(LireEntierModele(S, u"FREQUENCE", 0, INT32_MAX));
  }
  if (const TNoeudXml A = EnfantNomme(Section, u"ARCHIVAGE"); !A.EstNul()) {
    FArchivage.HeureArchivage = LireMinutesModele(A, u"HEURE");
    FArchivage.NombreArchives = static_cast<Cardinal>(LireEntierModele(A, u"NOMBREARCHIVAGES", 0, INT32_MAX));
    FArchivage.AvecPhoto = LireBooleenModele(A, u"AVECPHOTO");
    FArchivage.AvecLettreType = LireBooleenModele(A, u"AVECLETTRETYPE");
    FArchivage.AvecDocJoint = LireBooleenModele(A, u"AVECDOCJOINT");
  }
  // A section taken from the previous version's settings becomes the store's own.
  if (DepuisCollecteur) Enregistrer();
}

void TModeleSauvegardeArchivage::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml Section;
  FPersistance->DeclarerSection(CSectionModeleSauvegardeArchivage, 0, Section, true);
  AjouterBooleen(Section, u"MODELEACTIF", FModeleActif);
  TNoeudXml S = Section.AjouterElement(u"SAUVEGARDE");
  AjouterEnfantTexte(S, u"FREQUENCE", IntToStr(FNombreSauvegardesParJour));
  AjouterEnfantTexte(S, u"POINTINITIAL", IntToStr(MinutesDepuisMinuit(FPointInitial)));
  TNoeudXml A = Section.AjouterElement(u"ARCHIVAGE");
  AjouterEnfantTexte(A, u"HEURE", IntToStr(MinutesDepuisMinuit(FArchivage.HeureArchivage)));
  AjouterEnfantTexte(A, u"NOMBREARCHIVAGES", IntToStr(FArchivage.NombreArchives));
  AjouterBooleen(A, u"AVECPHOTO", FArchivage.AvecPhoto);
  AjouterBooleen(A, u"AVECLETTRETYPE", FArchivage.AvecLettreType);
  AjouterBooleen(A, u"AVECDOCJOINT", FArchivage.AvecDocJoint);
  FPersistance->Enregistrer();
}

String TModeleSauvegardeArchivage::Repertoire(const char16_t* ACode) const {
  return FGestionnaireRepertoire ? FGestionnaireRepertoire->GetChemin(ACode) : String();
}

void TModeleSauvegardeArchivage::SetModeleActif(Boolean AActif) {
  FModeleActif = AActif;
  Enregistrer();
}

void TModeleSauvegardeArchivage::SetModeleArchivage(const String& ARepertoire, Integer ANombreArchives,
                                                    Boolean AAvecDocJoint, Boolean AAvecLettreType, Boolean AAvecPhoto,
                                                    TDateTime AHeure) {
  FArchivage.HeureArchivage = TimeOf(AHeure);
  FArchivage.NombreArchives = static_cast<Cardinal>(std::max<Integer>(ANombreArchives, 0));
  FArchivage.AvecPhoto = AAvecPhoto;
  FArchivage.AvecLettreType = AAvecLettreType;
  FArchivage.AvecDocJoint = AAvecDocJoint;
  if (FGestionnaireRepertoire)
    FGestionnaireRepertoire->AjouterRepertoire(CCodeRepertoireArchivage, CCategorieRepertoireArchivage, false, ARepertoire);
  Enregistrer();
}

void TModeleSauvegardeArchivage::SetModeleSauvegarde(Integer ANombreParJour, const String& ARepertoire,
                                                     TDateTime APointInitial) {
  FPointInitial = TimeOf(APointInitial);
  FNombreSauvegardesParJour = std::max<Integer>(ANombreParJour, 0);
  if (FGestionnaireRepertoire)
    FGestionnaireRepertoire->AjouterRepertoire(CCodeRepertoireSauvegarde, CCategorieRepertoireSauvegarde, false, ARepertoire);
  Enregistrer();
}

void TModeleSauvegardeArchivage::GetModeleArchivage(TypeModeleArchivageBase& AParametres, String& ARepertoire) {
  ARepertoire.clear();
  if (!FModeleActif) return;
  AParametres = FArchivage;
  ARepertoire = Repertoire(CCodeRepertoireArchivage);
}

void TModeleSauvegardeArchivage::GetModeleSauvegarde(Integer& AFrequenceSauvegarde, TDateTime& APointInitial,
                                                     String& ARepertoire) {
  ARepertoire.clear();
  if (!FModeleActif) return;
  AFrequenceSauvegarde = FNombreSauvegardesParJour;
  APointInitial = FPointInitial;
  ARepertoire = Repertoire(CCodeRepertoireSauvegarde);
}

}  // namespace qv
