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
#include "core/config/Xml.h"

namespace qv {

struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = GUID("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  // Writes ROOT's VERSION and saves the file (creating its folder), then gives the document to
  // the collector; false when the file could not be saved. Never raises.
  virtual bool Enregistrer() = 0;
  // (Re)loads the file. A file that cannot be read or whose root is not ROOT is set aside as
  // "<file>.bad" (replacing an older one) with a line in the event journal, and the store
  // starts afresh: an empty ROOT, and the previous version's collected document when there is
  // a collector.
  virtual void Charger() = 0;
  virtual TNoeudXml GetRacine() = 0;
  // The first element under ROOT that the tag, an XPath expression relative to ROOT, selects:
  // in the store's document, else in the previous version's collected document (then
  // ADepuisCollecteur is true). AVersion is its VERSION (1 when missing or not a number). A tag
  // that is not a valid XPath finds nothing.
  virtual bool ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion, bool& ADepuisCollecteur) = 0;
  // The store's section of that tag, removed first when ARecreer, appended to ROOT as an element
  // named ATag when absent; its VERSION set when AVersion is not 0. Raises EExceptionXML when
  // it must be created and ATag is not an element name.
  virtual void DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud, bool ARecreer) = 0;
};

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

// The first child element of that name, null when none.
TNoeudXml EnfantNomme(const TNoeudXml& ANoeud, StringView ANom);
// The text of that child element; false when the element is absent.
bool TexteEnfant(const TNoeudXml& ANoeud, StringView ANom, String& ATexte);
// Appends a child element holding the text.
void AjouterEnfantTexte(TNoeudXml& ANoeud, StringView ANom, StringView ATexte);

}  // namespace qv
