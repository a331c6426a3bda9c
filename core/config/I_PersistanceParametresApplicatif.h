// The application settings store as the layers see it: one XML document whose root element is
// ROOT, with one child element (a section) per part of the program that keeps settings there.
// The application publishes its store (app/PersistanceParametresApplicatif.h) in the dictionary
// of extensions under IPersistanceParametresApplicatif and hands it to the parts that need it.
//
// A section may come from the previous version's copy of the settings (the configuration
// collector) when the store started without settings of its own: ChercherSection says so, and
// the part that owns the section then writes it into the store.
#pragma once

#include "core/config/Xml.h"
#include "core/base/Interface.h"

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

// The first child element of that name, null when none.
inline TNoeudXml EnfantNomme(const TNoeudXml& ANoeud, StringView ANom) {
  if (ANoeud.EstNul()) return {};
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement() && E.Nom() == ANom) return E;
  return {};
}

// The text of that child element; false when the element is absent.
inline bool TexteEnfant(const TNoeudXml& ANoeud, StringView ANom, String& ATexte) {
  const TNoeudXml E = EnfantNomme(ANoeud, ANom);
  if (E.EstNul()) return false;
  ATexte = E.Texte();
  return true;
}

// Appends a child element holding the text.
inline void AjouterEnfantTexte(TNoeudXml& ANoeud, StringView ANom, StringView ATexte) {
  TNoeudXml E = ANoeud.AjouterElement(ANom);
  if (!ATexte.empty()) E.AjouterTexte(ATexte);
}

}  // namespace qv
