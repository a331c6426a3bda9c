// The imports' SAX helpers: the vendor every reader is obtained through, the base content handler
// with its element depth, the error handler that keeps the fatal error, and two small handlers
// (a counter of elements and attributes, the finder of a file's document element).
//
// Readers come from the registry of SaxLibXml2.h under the description "MSXML", which every
// caller passes: one vendor answers it, handing out libxml2 readers (there is no installed
// parser to probe on this platform). Another description finds no vendor, and GetXMLReader says
// "<description> n'est pas installé".
#pragma once

#include <memory>

#include "imports/national/SaxLibXml2.h"

namespace qv {

// The description under which every reader of the system is obtained.
inline constexpr const char16_t* CVendeurSaxGenerique = u"MSXML";
// The description of the reader that answers it.
inline constexpr const char16_t* CVendeurSaxLibXml2 = u"LIBXML2";

// The vendor registered under "MSXML".
class TVendeurMSXMLGenerique : public TVendeurSAX {
 public:
  String Description() override { return CVendeurSaxGenerique; }
  TRef<IXMLReader> XMLReader() override { return CreerLecteurSaxLibXml2(); }
  String DescriptionEffective() { return CVendeurSaxLibXml2; }
};

// The registration of the vendors: one for the whole program, made on first use (Instance) and
// undone at the end of the process; when the registry has no default vendor yet, the generic
// vendor becomes it.
class TEnregistrementVendeursMsXml {
 public:
  TEnregistrementVendeursMsXml();
  ~TEnregistrementVendeursMsXml();
  TEnregistrementVendeursMsXml(const TEnregistrementVendeursMsXml&) = delete;
  TEnregistrementVendeursMsXml& operator=(const TEnregistrementVendeursMsXml&) = delete;
  String DescriptionVendeurEffectif() const { return CVendeurSaxLibXml2; }
  static TEnregistrementVendeursMsXml& Instance();
};

// The base content handler: follows the element depth; handlers of the system derive from it and
// call the inherited startElement and endElement first.
class TTraitementSax : public TObjetInterfacable, public virtual IContentHandler {
  QV_INTERFACES(TObjetInterfacable, IContentHandler)
 public:
  // Owned by whoever creates it.
  TTraitementSax() : TObjetInterfacable(false) {}
  void putDocumentLocator(ILocator*) override {}
  void startDocument() override {}
  void endDocument() override {}
  void startPrefixMapping(const String&, const String&) override {}
  void endPrefixMapping(const String&) override {}
  void startElement(const String&, const String&, const String&, IAttributes&) override { ++FProfondeur; }
  void endElement(const String&, const String&, const String&) override { --FProfondeur; }
  void characters(const String&) override {}
  void ignorableWhitespace(const String&) override {}
  void processingInstruction(const String&, const String&) override {}
  void skippedEntity(const String&) override {}
  Integer Profondeur() const { return FProfondeur; }

 protected:
  Integer FProfondeur = 0;
};

// Keeps the fatal error of a parse; warnings and errors let the parse go on.
class TGestionnaireErreurSax : public TObjetInterfacable, public virtual IErrorHandler {
  QV_INTERFACES(TObjetInterfacable, IErrorHandler)
 public:
  TGestionnaireErreurSax() : TObjetInterfacable(false) {}
  void warning(ISAXParseError&) override {}
  void error(ISAXParseError&) override {}
  void fatalError(ISAXParseError& AErreur) override;
  // Nil until a fatal error.
  const ESAXParseException* ErreurFatale() const { return FErreurFatale.get(); }

 private:
  std::unique_ptr<ESAXParseException> FErreurFatale;
};

// Counts the elements and their attributes.
class TCompteurNoeuds : public TTraitementSax {
 public:
  void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie, IAttributes& AAttributs) override;
  Integer NombreNoeuds() const { return FNombreNoeuds; }

 private:
  Integer FNombreNoeuds = 0;
};

// Keeps the local name of the document element and stops the parse there (EAbort).
class TTrouveNoeudRacine : public TTraitementSax {
 public:
  void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie, IAttributes& AAttributs) override;
  const String& NomRacine() const { return FNomRacine; }

 private:
  String FNomRacine;
};

class TUtilitairesSAX : public TClasseNonInstanciable {
 public:
  // A new reader of the vendor of that description ("" the default vendor); nil, with
  // AMessage "<description> n'est pas installé", when no vendor has it (AMessage is left
  // alone otherwise).
  static TRef<IXMLReader> GetXMLReader(const String& AVendor, String& AMessage);
  // The local name of the file's document element; empty for a file without one (empty, not
  // XML, unreadable) or when no reader is found, AMessageErreur then saying why. Never raises
  // for a bad file. AReader nil: a reader of "MSXML".
  static String NoeudRacine(const String& AFile, String& AMessageErreur, TRef<IXMLReader> AReader = nullptr);
};

}  // namespace qv
