// The application settings store: one XML file whose root element is ROOT (its attribute
// VERSION the application's version, written at each save), with one child element per
// section, each owned by one part of the program. The file is "<program>.xcfg" in the server's
// configuration folder (RepertoireConfigurationServeur, core/systeme/QVDirectory.h), a program's folder
// being no place for changing settings on this system.
//
// With a configuration collector, each save also leaves a copy for the next version, and a store
// that starts without settings of its own reads the sections it lacks from the previous
// version's copy.
#pragma once

#include <optional>

#include "app/ImplRecuperateurConfiguration.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/config/I_PersistanceParametresApplicatif.h"

namespace qv {

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
 public:
  // An empty file name gives the default file. ARecuperateur may be nil.
  TPersistanceParametresApplicatif(bool ALiberationAutomatique, const String& ANomFichier,
                                   TRef<IRecuperateurConfiguration> ARecuperateur = {});
  static String NomFichierParDefaut();

  bool Enregistrer() override;
  void Charger() override;
  TNoeudXml GetRacine() override;
  bool ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion, bool& ADepuisCollecteur) override;
  void DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud, bool ARecreer) override;
  const String& NomFichier() const { return FNomFichier; }

 private:
  void MettreDeCote(const String& ARaison);
  void RepartirAZero();

  String FNomFichier;
  TRef<IRecuperateurConfiguration> FRecuperateur;
  std::optional<TDocumentXml> FDocument;
  // The previous version's document, read from the collector when the store started afresh.
  std::optional<TDocumentXml> FDocumentCollecte;
};

// The store of the default file, with the collector of CreerRecuperateurConfiguration.
TRef<IPersistanceParametresApplicatif> CreerPersistanceParametresApplicatif();

}  // namespace qv
