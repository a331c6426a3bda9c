// SAX2 reading over libxml2: the SAX2 interfaces the imports' handlers implement, the registry of
// reader vendors, and the one reader, libxml2's SAX2 push parser.
//
// A file is read from disk 64 KiB at a time into the push parser. Everything in it is hostile:
// the network is never used, no DTD is loaded and no entity is substituted, a DOCTYPE is refused
// as soon as it is met (before anything it declares is read), and a document that goes past one
// of the bounds below is refused. A refusal, like any malformed content, is a fatal error: the
// error handler's fatalError receives it, then ParseURL raises ESAXParseException, whose message
// names the file, the line and the column. The encoding is the one the file declares (UTF-8 when
// it declares none); one that libxml2 does not know refuses the file.
//
// A handler that raises stops the parse: the exception is kept while libxml2 unwinds its own
// frames, then raised again by ParseURL, unchanged (EAbort stops a parse on purpose).
#pragma once

#include <memory>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

// The bounds of a document read through SAX.
inline constexpr Integer CProfondeurMaxSax = 100;           // nested elements
inline constexpr Integer CAttributsMaxSax = 256;            // attributes of one element
inline constexpr size_t CTexteMaxSax = 1024 * 1024;         // bytes of one text run or attribute value
inline constexpr size_t CNomMaxSax = 256;                   // bytes of an element's or attribute's name
inline constexpr size_t CTailleBlocSax = 64 * 1024;         // bytes fed to the parser at a time

// A parse error as the parser reports it.
struct ISAXParseError : virtual IInterface {
  static constexpr TGUID IID = GUID("{5C0A3F61-2B7E-4D8A-9E41-7A2C6B1D9F03}");
  virtual String getMessage() = 0;
  virtual String getPublicId() = 0;
  virtual String getSystemId() = 0;
  virtual Integer getLineNumber() = 0;
  virtual Integer getColumnNumber() = 0;
};

// The exception that ends a parse on a fatal error; its message names file, line and column.
class ESAXParseException : public Exception {
 public:
  ESAXParseException(String AMessage, String APublicId, String ASystemId, Integer ALigne, Integer AColonne)
      : Exception(std::move(AMessage)),
        FPublicId(std::move(APublicId)),
        FSystemId(std::move(ASystemId)),
        FLigne(ALigne),
        FColonne(AColonne) {}
  const String& PublicId() const { return FPublicId; }
  const String& SystemId() const { return FSystemId; }
  Integer Ligne() const { return FLigne; }
  Integer Colonne() const { return FColonne; }

 private:
  String FPublicId, FSystemId;
  Integer FLigne, FColonne;
};

// The attributes of one element start, valid during the startElement call only.
struct IAttributes : virtual IInterface {
  static constexpr TGUID IID = GUID("{0E8B7D42-6A15-4F3C-B2D9-31C5A4E87B16}");
  virtual Integer getLength() = 0;
  virtual String getURI(Integer AIndex) = 0;
  virtual String getLocalName(Integer AIndex) = 0;
  virtual String getQName(Integer AIndex) = 0;
  virtual String getValue(Integer AIndex) = 0;
  // The index of the attribute of that qualified name, -1 when the element has none.
  virtual Integer getIndexFromQName(const String& AQName) = 0;
};

struct ILocator : virtual IInterface {
  static constexpr TGUID IID = GUID("{9A47C2E3-1D6B-4B58-8F0E-6C2B5D3A9E71}");
  virtual Integer getLineNumber() = 0;
  virtual Integer getColumnNumber() = 0;
};

// The content events of SAX2, in the standard's order.
struct IContentHandler : virtual IInterface {
  static constexpr TGUID IID = GUID("{2F6D1B84-7C3A-4E9D-A0B5-8E4C7F2D1A69}");
  virtual void putDocumentLocator(ILocator* ALocator) = 0;
  virtual void startDocument() = 0;
  virtual void endDocument() = 0;
  virtual void startPrefixMapping(const String& APrefixe, const String& AURI) = 0;
  virtual void endPrefixMapping(const String& APrefixe) = 0;
  virtual void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                            IAttributes& AAttributs) = 0;
  virtual void endElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie) = 0;
  virtual void characters(const String& ATexte) = 0;
  virtual void ignorableWhitespace(const String& ATexte) = 0;
  virtual void processingInstruction(const String& ACible, const String& ADonnees) = 0;
  virtual void skippedEntity(const String& ANom) = 0;
};

struct IErrorHandler : virtual IInterface {
  static constexpr TGUID IID = GUID("{B3E15A27-4C8F-4D61-9A2E-5F7B0C3D8E42}");
  virtual void warning(ISAXParseError& AErreur) = 0;
  virtual void error(ISAXParseError& AErreur) = 0;
  virtual void fatalError(ISAXParseError& AErreur) = 0;
};

// A reader: one parse at a time; its handlers are set for one parse and taken off (nil) after.
struct IXMLReader : virtual IInterface {
  static constexpr TGUID IID = GUID("{6D2A9C15-E3B8-4F70-8C46-1B9E5A7D2F38}");
  virtual void putContentHandler(IContentHandler* AHandler) = 0;
  virtual void putErrorHandler(IErrorHandler* AHandler) = 0;
  // Reads the file at that local path (no URL is fetched); raises ESAXParseException on a fatal
  // error, or the exception a handler raised.
  virtual void ParseURL(const String& AFichier) = 0;
};

// A named provider of readers.
class TVendeurSAX {
 public:
  virtual ~TVendeurSAX() = default;
  virtual String Description() = 0;
  virtual TRef<IXMLReader> XMLReader() = 0;
};

// A new reader over libxml2.
TRef<IXMLReader> CreerLecteurSaxLibXml2();

// The process-wide registry of vendors, by description (case kept). Registering takes the
// vendor, and frees one registered before under the same description; unregistering frees it.
void RecenserVendeurSAX(std::unique_ptr<TVendeurSAX> AVendeur);
void DesenregistrerVendeurSAX(const String& ADescription);
// The reader of the vendor of that description ("" the default vendor); nil when none is known.
TRef<IXMLReader> LecteurDuVendeurSAX(const String& ADescription);
String VendeurSAXParDefaut();
void DefinirVendeurSAXParDefaut(const String& ADescription);

}  // namespace qv
