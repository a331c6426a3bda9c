/*
 * Hands out XML readers by vendor name and uses one to find a file's document element.
 * GetXMLReader makes sure the generic vendor is registered before it asks the registry, as the
 * first call to Instance is what registers it. NoeudRacine lends the reader its own handlers for
 * one parse, then reads the name its content handler kept.
 */
#include "imports/national/UtilitairesSAX.h"

#include "core/base/AuFinal.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SVendeurSaxNonInstalle, u"%s n'est pas installé")

TEnregistrementVendeursMsXml::TEnregistrementVendeursMsXml() {
  RecenserVendeurSAX(std::make_unique<TVendeurMSXMLGenerique>());
  if (VendeurSAXParDefaut().empty()) DefinirVendeurSAXParDefaut(CVendeurSaxGenerique);
}

TEnregistrementVendeursMsXml::~TEnregistrementVendeursMsXml() { DesenregistrerVendeurSAX(CVendeurSaxGenerique); }

TEnregistrementVendeursMsXml& TEnregistrementVendeursMsXml::Instance() {
  static TEnregistrementVendeursMsXml Enregistrement;
  return Enregistrement;
}

void TGestionnaireErreurSax::fatalError(ISAXParseError& AErreur) {
  // Copies the error's fields into an exception that is kept, not thrown; a later fatal error
  // would replace it.
  FErreurFatale = std::make_unique<ESAXParseException>(AErreur.getMessage(), AErreur.getPublicId(), AErreur.getSystemId(),
                                                       AErreur.getLineNumber(), AErreur.getColumnNumber());
}

void TCompteurNoeuds::startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                                   IAttributes& AAttributs) {
  TTraitementSax::startElement(AURI, ANomLocal, ANomQualifie, AAttributs);
  // An element with three attributes adds 4, one without adds 1.
  FNombreNoeuds += 1 + AAttributs.getLength();
}

void TTrouveNoeudRacine::startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                                      IAttributes& AAttributs) {
  TTraitementSax::startElement(AURI, ANomLocal, ANomQualifie, AAttributs);
  // Stored before the raise, which ends the parse: NoeudRacine reads the name afterwards.
  FNomRacine = ANomLocal;
  throw EAbort(String());
}

TRef<IXMLReader> TUtilitairesSAX::GetXMLReader(const String& AVendor, String& AMessage) {
  TEnregistrementVendeursMsXml::Instance();
  TRef<IXMLReader> Lecteur = LecteurDuVendeurSAX(AVendor);
  if (!Lecteur) AMessage = Texte(SVendeurSaxNonInstalle, {AVendor});
  return Lecteur;
}

String TUtilitairesSAX::NoeudRacine(const String& AFile, String& AMessageErreur, TRef<IXMLReader> AReader) {
  if (!AReader) AReader = GetXMLReader(CVendeurSaxGenerique, AMessageErreur);
  if (!AReader) return String();
  auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
  auto Racine = CreerPossede<TTrouveNoeudRacine>();
  AReader->putErrorHandler(Erreurs.get());
  AReader->putContentHandler(Racine.get());
  // Declared after both handlers, so it runs before they are destroyed, on every way out. A reader
  // supplied by the caller outlives this call and would otherwise be left pointing at them.
  TAuFinal Retirer([&] {
    AReader->putContentHandler(nullptr);
    AReader->putErrorHandler(nullptr);
  });
  try {
    AReader->ParseURL(AFile);
  } catch (const Exception&) {
    // The handler's stop or a parse failure: what was found so far is the answer.
  }
  return Racine->NomRacine();
}

}  // namespace qv
