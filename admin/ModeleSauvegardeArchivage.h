// The server-wide model of the backup and archive settings: while it is active, every base put
// into service takes its backup and archive settings from it. It is kept in the application
// settings store's section "CONFIGSAUVEGARDEARCHIVAGE":
//
//   <CONFIGSAUVEGARDEARCHIVAGE>
//     <MODELEACTIF>true|false</MODELEACTIF>
//     <SAUVEGARDE><FREQUENCE>n</FREQUENCE><POINTINITIAL>minutes</POINTINITIAL></SAUVEGARDE>
//     <ARCHIVAGE><HEURE>minutes</HEURE><NOMBREARCHIVAGES>n</NOMBREARCHIVAGES>
//       <AVECPHOTO/><AVECLETTRETYPE/><AVECDOCJOINT/></ARCHIVAGE>
//
// Times are written as whole minutes after midnight (truncated), Booleans as "true" or "false"
// and read back in any case; a missing or unreadable element reads as 0 or false. The model's
// two folders are those the folder manager registers under "SAUVEGARDE" (category
// "CATSAUVEGARDE") and "ARCHIVAGE" (category "CATARCHIVAGE").
#pragma once

#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/I_GestionnaireRepertoire.h"

namespace qv {

inline constexpr char16_t CSectionModeleSauvegardeArchivage[] = u"CONFIGSAUVEGARDEARCHIVAGE";
inline constexpr char16_t CCodeRepertoireSauvegarde[] = u"SAUVEGARDE";
inline constexpr char16_t CCategorieRepertoireSauvegarde[] = u"CATSAUVEGARDE";
inline constexpr char16_t CCodeRepertoireArchivage[] = u"ARCHIVAGE";
inline constexpr char16_t CCategorieRepertoireArchivage[] = u"CATARCHIVAGE";

// The whole minutes after midnight of a time of day (its day dropped): the time is decoded to
// the millisecond first, so that 480 / 1440 gives back 480 and 08:00:59 gives 480.
Integer MinutesDepuisMinuit(TDateTime AHeure);

// The archive settings the model gives a base (the base's own record holds more).
struct TypeModeleArchivageBase {
  TDateTime HeureArchivage = 0;
  Cardinal NombreArchives = 0;
  Boolean AvecPhoto = false;
  Boolean AvecLettreType = false;
  Boolean AvecDocJoint = false;
};

struct IModeleSauvegardeArchivage : virtual IInterface {
  static constexpr TGUID IID = GUID("{18410C1A-E3B2-4C0A-9B5E-C0EEC4055E1E}");
  // Reads the section when the store has it; nothing otherwise.
  virtual void Charger() = 0;
  // Each setter saves the section (and the store) afterwards.
  virtual void SetModeleActif(Boolean AActif) = 0;
  // The hour's day is dropped; the folder is registered under "ARCHIVAGE".
  virtual void SetModeleArchivage(const String& ARepertoire, Integer ANombreArchives, Boolean AAvecDocJoint,
                                  Boolean AAvecLettreType, Boolean AAvecPhoto, TDateTime AHeure) = 0;
  // The folder is registered under "SAUVEGARDE".
  virtual void SetModeleSauvegarde(Integer ANombreParJour, const String& ARepertoire, TDateTime APointInitial) = 0;
  // While the model is active: the model's values into AParametres and its folder; otherwise
  // AParametres as it is and an empty folder.
  virtual void GetModeleArchivage(TypeModeleArchivageBase& AParametres, String& ARepertoire) = 0;
  virtual void GetModeleSauvegarde(Integer& AFrequenceSauvegarde, TDateTime& APointInitial, String& ARepertoire) = 0;
  virtual Boolean GetModeleActif() = 0;
};

class TModeleSauvegardeArchivage : public TObjetInterfacable, public virtual IModeleSauvegardeArchivage {
  QV_CLASSE(TModeleSauvegardeArchivage)
  QV_INTERFACES(TObjetInterfacable, IModeleSauvegardeArchivage)
 public:
  // Either may be missing: without a store nothing is read or written, without a folder
  // manager the folders are empty.
  TModeleSauvegardeArchivage(TRef<IPersistanceParametresApplicatif> APersistance,
                             TRef<IGestionnaireRepertoire> AGestionnaireRepertoire);

  void Charger() override;
  void SetModeleActif(Boolean AActif) override;
  void SetModeleArchivage(const String& ARepertoire, Integer ANombreArchives, Boolean AAvecDocJoint,
                          Boolean AAvecLettreType, Boolean AAvecPhoto, TDateTime AHeure) override;
  void SetModeleSauvegarde(Integer ANombreParJour, const String& ARepertoire, TDateTime APointInitial) override;
  void GetModeleArchivage(TypeModeleArchivageBase& AParametres, String& ARepertoire) override;
  void GetModeleSauvegarde(Integer& AFrequenceSauvegarde, TDateTime& APointInitial, String& ARepertoire) override;
  Boolean GetModeleActif() override { return FModeleActif; }

  TDateTime PointInitial() const { return FPointInitial; }
  Integer NombreSauvegardesParJour() const { return FNombreSauvegardesParJour; }
  const TypeModeleArchivageBase& Archivage() const { return FArchivage; }

 private:
  void Enregistrer();
  String Repertoire(const char16_t* ACode) const;

  TRef<IPersistanceParametresApplicatif> FPersistance;
  TRef<IGestionnaireRepertoire> FGestionnaireRepertoire;
  Boolean FModeleActif = false;
  TDateTime FPointInitial = 0;
  Integer FNombreSauvegardesParJour = 0;
  TypeModeleArchivageBase FArchivage;
};

}  // namespace qv
