// The application settings store: one XML file whose root element is ROOT (its attribute
// VERSION the application's version, written at each save), with one child element per
// section, each owned by one part of the program. The file is "<program>.xcfg" in the server's
// configuration folder (RepertoireConfigurationServeur, core/systeme/QVDirectory.h), a program's folder
// being no place for changing settings on this system.
#pragma once

#include <optional>

#include "core/objets/ObjetInterfacable.h"
#include "core/config/Xml.h"

namespace qv {

struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = GUID("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  // Saves the file (creating its folder); false when that fails.
  virtual bool Enregistrer() = 0;
  // (Re)loads the file; a file that cannot be read or whose root is not ROOT is deleted and the
  // store starts with an empty ROOT.
  virtual void Charger() = 0;
  virtual TNoeudXml GetRacine() = 0;
  // The section of that name under ROOT, with its VERSION (1 when missing or not a number).
  virtual bool ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion, bool& ADepuisCollecteur) = 0;
  // The section, recreated empty when asked, created when missing; VERSION set when not 0.
  virtual void DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud, bool ARecreer) = 0;
};

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
 public:
  // An empty file name gives the default file.
  TPersistanceParametresApplicatif(bool ALiberationAutomatique, const String& ANomFichier);
  static String NomFichierParDefaut();

  bool Enregistrer() override;
  void Charger() override;
  TNoeudXml GetRacine() override;
  bool ChercherSection(const String& ATag, TNoeudXml& ANoeud, Integer& AVersion, bool& ADepuisCollecteur) override;
  void DeclarerSection(const String& ATag, Integer AVersion, TNoeudXml& ANoeud, bool ARecreer) override;
  const String& NomFichier() const { return FNomFichier; }

 private:
  String FNomFichier;
  std::optional<TDocumentXml> FDocument;
};

// The first child element of that name, null when none.
TNoeudXml EnfantNomme(const TNoeudXml& ANoeud, StringView ANom);
// The text of that child element; false when the element is absent.
bool TexteEnfant(const TNoeudXml& ANoeud, StringView ANom, String& ATexte);
// Appends a child element holding the text.
void AjouterEnfantTexte(TNoeudXml& ANoeud, StringView ANom, StringView ATexte);

}  // namespace qv
