// The XML utility of imports and exports: a file loaded into a document with a readable error, a
// document validated against an XSD schema, a document started with its declaration and root,
// nodes and attributes added and removed, the nodes of a subtree counted, a file name turned into
// a file URL. It holds no state: every operation is a class operation.
//
// Every operation that can fail answers a status error (nil on success): code 132 (an error,
// traced and shown) for a missing file and for a document that does not load or does not
// validate, code 68 (an error, traced) for the other failures. Given a tracer, an operation also
// writes its diagnostics to it, one line at a time.
//
// Safety. Files are read through the bounded XML layer (core/config/Xml.h): a size bound, no
// DOCTYPE, no entity, no DTD, no network. Validation works on a copy of the document and never
// resolves its external references; the schema and every schema it includes, imports or
// redefines are read from local files only, each one bounded and refused when it declares a
// DOCTYPE, at most CNombreMaxDocumentsSchema of them: a location with a scheme other than "file"
// (http, ftp, ...) is refused with code 132 before anything is fetched.
#pragma once

#include "core/base/Types.h"
#include "core/config/Xml.h"
#include "core/objets/ObjetInterfacable.h"
#include "imports/engine/ErreurStatut.h"

namespace qv {

class TCustomTraceur;

// The two codes of the utility's status errors.
constexpr TypeStatutErreur CStatutXMLAfficher = SE_Erreur | SE_Afficher;  // 132
constexpr TypeStatutErreur CStatutXMLTracer = SE_Erreur | SE_Tracer;      // 68

class TUtilitaireXML : public TClasseNonInstanciable {
 public:
  // The bound of one schema document, and of the documents one validation reads.
  static constexpr size_t CTailleMaxSchema = 4 * 1024 * 1024;
  static constexpr Integer CNombreMaxDocumentsSchema = 64;

  // Nil when the file exists; else code 132, "Le fichier %s n'existe pas ou ne se trouve pas
  // dans ce répertoire.".
  static TRef<IErreurStatut> VerifierExistanceFichier(const String& AFileName);
  // The file's document replaces AXMLDocument; on failure AXMLDocument is left as it was.
  static TRef<IErreurStatut> ChargerXML(const String& AFileName, TDocumentXml& AXMLDocument, TCustomTraceur* ATraceur);
  // Validates a copy of AXMLDoc, which is not changed, against the schema file.
  static TRef<IErreurStatut> ValiderXML(const TDocumentXml& AXMLDoc, const String& ASchemaFileName, TCustomTraceur* ATraceur);
  // AXMLDoc becomes a new document, version AVersionXML ("1.0") and encoding AEncoding (the
  // layer writes UTF-8 only), standalone when asked, whose document element ANomRoot is returned.
  // Raises EExceptionXML for another version or encoding, or a root that is not an XML name.
  static TNoeudXml InitialiserEnteteFichierExport(TDocumentXml& AXMLDoc, StringView ANomRoot, StringView AVersionXML,
                                                  StringView AEncoding, Boolean AStandalone = false);
  // A child element ANom appended to ANoeudXML; ANoeudResultat is it, or null on failure.
  static TRef<IErreurStatut> AjouterXMLNode(TNoeudXml ANoeudXML, StringView ANom, TNoeudXml& ANoeudResultat);
  static TRef<IErreurStatut> AjouterXMLNodeAttribut(TNoeudXml ANoeudXML, StringView ANom, StringView AValeur);
  // A child element ANom holding the text AValeur.
  static TRef<IErreurStatut> AjouterXMLNodeElement(TNoeudXml ANoeudXML, StringView ANom, StringView AValeur);
  // Empty when absent.
  static String GetXMLAttributValue(TNoeudXml AXMLNode, StringView AXMLNodeName);
  // Takes the node out of its parent and frees it; ANoeudXML becomes null.
  static TRef<IErreurStatut> SupprimerNode(TNoeudXml& ANoeudXML);
  // Adds to ANombre (not reset) the nodes of the subtree: the node's attributes (namespace
  // declarations included), then, unless its only child is a text, its children and each child's
  // own count. The blank text between elements is not a node. Always nil.
  static TRef<IErreurStatut> GetNombreTotalNoeudFils(TNoeudXml AXMLNode, Integer& ANombre);
  // "C:\Dossier\Schéma.xsd" gives "file:///C:/Dossier/Sch%C3%A9ma.xsd", "/srv/a b.xsd"
  // "file:///srv/a%20b.xsd": each piece percent-encoded from its UTF-8 bytes, ASCII letters and
  // digits kept.
  static String Fichier2Url(StringView AChaine);

 private:
  static void Tracer(StringView ATexte, TCustomTraceur* ATraceur);
};

}  // namespace qv
