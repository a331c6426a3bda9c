#include "imports/national/SaxLibXml2.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <exception>
#include <fstream>
#include <map>
#include <new>
#include <mutex>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SSaxErreurPosition, u"%s, ligne %d, colonne %d : %s")
QV_RESOURCESTRING(SSaxDoctypeRefuse, u"une déclaration DOCTYPE n'est pas acceptée")
QV_RESOURCESTRING(SSaxProfondeurMax, u"plus de %d éléments imbriqués")
QV_RESOURCESTRING(SSaxAttributsMax, u"plus de %d attributs dans l'élément %s")
QV_RESOURCESTRING(SSaxTexteMax, u"un texte ou une valeur d'attribut de plus de %d octets")
QV_RESOURCESTRING(SSaxNomMax, u"un nom de plus de %d octets")
QV_RESOURCESTRING(SSaxLectureImpossible, u"lecture du fichier impossible")

namespace {

String Texte8(const xmlChar* A) { return A ? Utf8VersString(reinterpret_cast<const char*>(A)) : String(); }
String Texte8(const xmlChar* A, size_t ALongueur) {
  return Utf8VersString(std::string_view(reinterpret_cast<const char*>(A), ALongueur));
}

class TErreurAnalyse : public TObjetInterfacable, public virtual ISAXParseError {
  QV_INTERFACES(TObjetInterfacable, ISAXParseError)
 public:
  TErreurAnalyse(String AMessage, String ASystemId, Integer ALigne, Integer AColonne)
      : TObjetInterfacable(false), FMessage(std::move(AMessage)), FSystemId(std::move(ASystemId)), FLigne(ALigne), FColonne(AColonne) {}
  String getMessage() override { return FMessage; }
  String getPublicId() override { return String(); }
  String getSystemId() override { return FSystemId; }
  Integer getLineNumber() override { return FLigne; }
  Integer getColumnNumber() override { return FColonne; }

 private:
  String FMessage, FSystemId;
  Integer FLigne, FColonne;
};

class TAttributsElement : public TObjetInterfacable, public virtual IAttributes {
  QV_INTERFACES(TObjetInterfacable, IAttributes)
 public:
  struct TAttribut {
    String FURI, FNomLocal, FNomQualifie, FValeur;
  };
  TAttributsElement() : TObjetInterfacable(false) {}
  std::vector<TAttribut> FAttributs;

  Integer getLength() override { return static_cast<Integer>(FAttributs.size()); }
  String getURI(Integer I) override { return Valide(I) ? FAttributs[I].FURI : String(); }
  String getLocalName(Integer I) override { return Valide(I) ? FAttributs[I].FNomLocal : String(); }
  String getQName(Integer I) override { return Valide(I) ? FAttributs[I].FNomQualifie : String(); }
  String getValue(Integer I) override { return Valide(I) ? FAttributs[I].FValeur : String(); }
  Integer getIndexFromQName(const String& AQName) override {
    for (size_t I = 0; I < FAttributs.size(); ++I)
      if (FAttributs[I].FNomQualifie == AQName) return static_cast<Integer>(I);
    return -1;
  }

 private:
  bool Valide(Integer I) const { return I >= 0 && static_cast<size_t>(I) < FAttributs.size(); }
};

class TLocalisateur : public TObjetInterfacable, public virtual ILocator {
  QV_INTERFACES(TObjetInterfacable, ILocator)
 public:
  TLocalisateur() : TObjetInterfacable(false) {}
  xmlParserCtxtPtr FContexte = nullptr;
  Integer getLineNumber() override { return FContexte ? xmlSAX2GetLineNumber(FContexte) : 0; }
  Integer getColumnNumber() override { return FContexte ? xmlSAX2GetColumnNumber(FContexte) : 0; }
};

// The state of one parse, the user data of every callback.
struct TAnalyse {
  xmlParserCtxtPtr FContexte = nullptr;
  IContentHandler* FContenu = nullptr;
  IErrorHandler* FErreurs = nullptr;
  String FFichier;
  bool FArretee = false;
  std::exception_ptr FException;
  std::unique_ptr<ESAXParseException> FErreurFatale;
  std::unique_ptr<TAttributsElement> FAttributs = CreerPossede<TAttributsElement>();
  std::unique_ptr<TLocalisateur> FLocalisateur = CreerPossede<TLocalisateur>();
  Integer FProfondeur = 0;
  size_t FLongueurTexte = 0;
  std::vector<std::vector<String>> FPrefixes;

  void Arreter() {
    FArretee = true;
    if (FContexte) xmlStopParser(FContexte);
  }
  void Fatale(const String& ARaison, Integer ALigne, Integer AColonne) {
    if (FErreurFatale || FArretee) return;
    String Message = Texte(SSaxErreurPosition, {FFichier, ALigne, AColonne, ARaison});
    FErreurFatale = std::make_unique<ESAXParseException>(Message, String(), FFichier, ALigne, AColonne);
    if (FErreurs) {
      auto Erreur = CreerPossede<TErreurAnalyse>(Message, FFichier, ALigne, AColonne);
      try {
        FErreurs->fatalError(*Erreur);
      } catch (...) {
        FException = std::current_exception();
      }
    }
    Arreter();
  }
  void Refuser(const String& ARaison) {
    Fatale(ARaison, FContexte ? xmlSAX2GetLineNumber(FContexte) : 0, FContexte ? xmlSAX2GetColumnNumber(FContexte) : 0);
  }
  // Runs a handler's event; an exception stops the parse and is raised again after it.
  template <class F>
  void Evenement(F&& AEvenement) {
    if (FArretee) return;
    try {
      AEvenement();
    } catch (...) {
      FException = std::current_exception();
      Arreter();
    }
  }
  bool TexteAccepte(size_t ALongueur) {
    FLongueurTexte += ALongueur;
    if (FLongueurTexte <= CTexteMaxSax) return true;
    Refuser(Texte(SSaxTexteMax, {static_cast<Integer>(CTexteMaxSax)}));
    return false;
  }
};

TAnalyse& De(void* A) { return *static_cast<TAnalyse*>(A); }

void SurDoctype(void* A, const xmlChar*, const xmlChar*, const xmlChar*) { De(A).Refuser(Texte(SSaxDoctypeRefuse)); }

#if LIBXML_VERSION >= 21200
void SurErreur(void* A, const xmlError* AErreur) {
#else
void SurErreur(void* A, xmlErrorPtr AErreur) {
#endif
  TAnalyse& P = De(A);
  if (P.FArretee || !AErreur) return;
  String Raison = Texte8(reinterpret_cast<const xmlChar*>(AErreur->message));
  while (!Raison.empty() && (Raison.back() == u'\n' || Raison.back() == u' ')) Raison.pop_back();
  // An encoding the parser cannot convert refuses the file, whatever level it is reported at.
  if (AErreur->level == XML_ERR_FATAL || AErreur->code == XML_ERR_UNSUPPORTED_ENCODING) {
    P.Fatale(Raison, AErreur->line, AErreur->int2);
    return;
  }
  if (!P.FErreurs) return;
  auto Erreur = CreerPossede<TErreurAnalyse>(Raison, P.FFichier, AErreur->line, AErreur->int2);
  P.Evenement([&] {
    if (AErreur->level == XML_ERR_WARNING)
      P.FErreurs->warning(*Erreur);
    else
      P.FErreurs->error(*Erreur);
  });
}

void SurDebutDocument(void* A) {
  TAnalyse& P = De(A);
  if (P.FContenu) P.Evenement([&] {
      P.FContenu->putDocumentLocator(P.FLocalisateur.get());
      P.FContenu->startDocument();
    });
}

void SurFinDocument(void* A) {
  TAnalyse& P = De(A);
  if (P.FContenu) P.Evenement([&] { P.FContenu->endDocument(); });
}

String NomQualifie(const xmlChar* APrefixe, const String& ANomLocal) {
  return APrefixe ? Texte8(APrefixe) + u":" + ANomLocal : ANomLocal;
}

void SurDebutElement(void* A, const xmlChar* ANomLocal, const xmlChar* APrefixe, const xmlChar* AURI, int ANombreEspaces,
                     const xmlChar** AEspaces, int ANombreAttributs, int, const xmlChar** AAttributs) {
  TAnalyse& P = De(A);
  if (P.FArretee) return;
  P.FLongueurTexte = 0;
  if (++P.FProfondeur > CProfondeurMaxSax) return P.Refuser(Texte(SSaxProfondeurMax, {CProfondeurMaxSax}));
  const String Nom = Texte8(ANomLocal);
  if (xmlStrlen(ANomLocal) + (APrefixe ? xmlStrlen(APrefixe) : 0) > static_cast<int>(CNomMaxSax))
    return P.Refuser(Texte(SSaxNomMax, {static_cast<Integer>(CNomMaxSax)}));
  if (ANombreAttributs > CAttributsMaxSax) return P.Refuser(Texte(SSaxAttributsMax, {CAttributsMaxSax, Nom}));
  auto& Liste = P.FAttributs->FAttributs;
  Liste.clear();
  for (int I = 0; I < ANombreAttributs; ++I) {
    const xmlChar** Att = AAttributs + 5 * I;
    const size_t Longueur = static_cast<size_t>(Att[4] - Att[3]);
    if (xmlStrlen(Att[0]) + (Att[1] ? xmlStrlen(Att[1]) : 0) > static_cast<int>(CNomMaxSax))
      return P.Refuser(Texte(SSaxNomMax, {static_cast<Integer>(CNomMaxSax)}));
    if (Longueur > CTexteMaxSax) return P.Refuser(Texte(SSaxTexteMax, {static_cast<Integer>(CTexteMaxSax)}));
    String Local = Texte8(Att[0]);
    Liste.push_back({Texte8(Att[2]), Local, NomQualifie(Att[1], Local), Texte8(Att[3], Longueur)});
  }
  std::vector<String> Prefixes;
  for (int I = 0; I < ANombreEspaces; ++I) Prefixes.push_back(Texte8(AEspaces[2 * I]));
  P.FPrefixes.push_back(Prefixes);
  if (!P.FContenu) return;
  P.Evenement([&] {
    for (int I = 0; I < ANombreEspaces; ++I) P.FContenu->startPrefixMapping(Prefixes[I], Texte8(AEspaces[2 * I + 1]));
    P.FContenu->startElement(Texte8(AURI), Nom, NomQualifie(APrefixe, Nom), *P.FAttributs);
  });
}

void SurFinElement(void* A, const xmlChar* ANomLocal, const xmlChar* APrefixe, const xmlChar* AURI) {
  TAnalyse& P = De(A);
  if (P.FArretee) return;
  P.FLongueurTexte = 0;
  --P.FProfondeur;
  std::vector<String> Prefixes;
  if (!P.FPrefixes.empty()) {
    Prefixes = std::move(P.FPrefixes.back());
    P.FPrefixes.pop_back();
  }
  if (!P.FContenu) return;
  P.Evenement([&] {
    const String Nom = Texte8(ANomLocal);
    P.FContenu->endElement(Texte8(AURI), Nom, NomQualifie(APrefixe, Nom));
    for (const String& Prefixe : Prefixes) P.FContenu->endPrefixMapping(Prefixe);
  });
}

void SurTexte(void* A, const xmlChar* ATexte, int ALongueur) {
  TAnalyse& P = De(A);
  if (P.FArretee || !P.TexteAccepte(static_cast<size_t>(ALongueur))) return;
  if (P.FContenu) P.Evenement([&] { P.FContenu->characters(Texte8(ATexte, static_cast<size_t>(ALongueur))); });
}

void SurBlancs(void* A, const xmlChar* ATexte, int ALongueur) {
  TAnalyse& P = De(A);
  if (P.FArretee || !P.TexteAccepte(static_cast<size_t>(ALongueur))) return;
  if (P.FContenu) P.Evenement([&] { P.FContenu->ignorableWhitespace(Texte8(ATexte, static_cast<size_t>(ALongueur))); });
}

void SurInstruction(void* A, const xmlChar* ACible, const xmlChar* ADonnees) {
  TAnalyse& P = De(A);
  if (P.FArretee) return;
  P.FLongueurTexte = 0;
  if (P.FContenu) P.Evenement([&] { P.FContenu->processingInstruction(Texte8(ACible), Texte8(ADonnees)); });
}

// An entity reference the parser could not resolve (none is ever declared: no DTD is read).
void SurReference(void* A, const xmlChar* ANom) {
  TAnalyse& P = De(A);
  if (P.FContenu) P.Evenement([&] { P.FContenu->skippedEntity(Texte8(ANom)); });
}

class TLecteurSaxLibXml2 : public TObjetInterfacable, public virtual IXMLReader {
  QV_INTERFACES(TObjetInterfacable, IXMLReader)
 public:
  TLecteurSaxLibXml2() : TObjetInterfacable(true) {}
  void putContentHandler(IContentHandler* AHandler) override { FContenu = AHandler; }
  void putErrorHandler(IErrorHandler* AHandler) override { FErreurs = AHandler; }
  void ParseURL(const String& AFichier) override;

 private:
  TRef<IContentHandler> FContenu;
  TRef<IErrorHandler> FErreurs;
};

void TLecteurSaxLibXml2::ParseURL(const String& AFichier) {
  TAnalyse P;
  P.FContenu = FContenu.get();
  P.FErreurs = FErreurs.get();
  P.FFichier = AFichier;
  const std::string Chemin = StringVersUtf8(AFichier);
  std::ifstream Flux(Chemin, std::ios::binary);
  if (!Flux) {
    P.Fatale(Texte(SSaxLectureImpossible), 0, 0);
  } else {
    xmlSAXHandler Sax{};
    Sax.initialized = XML_SAX2_MAGIC;
    Sax.internalSubset = &SurDoctype;
    Sax.externalSubset = &SurDoctype;
    Sax.startDocument = &SurDebutDocument;
    Sax.endDocument = &SurFinDocument;
    Sax.startElementNs = &SurDebutElement;
    Sax.endElementNs = &SurFinElement;
    Sax.characters = &SurTexte;
    Sax.cdataBlock = &SurTexte;
    Sax.ignorableWhitespace = &SurBlancs;
    Sax.processingInstruction = &SurInstruction;
    Sax.reference = &SurReference;
    Sax.serror = &SurErreur;
    P.FContexte = xmlCreatePushParserCtxt(&Sax, &P, nullptr, 0, Chemin.c_str());
    if (!P.FContexte) throw std::bad_alloc();
    P.FLocalisateur->FContexte = P.FContexte;
    // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR nor XML_PARSE_HUGE: no entity is
    // substituted, no DTD read, and the parser keeps its own limits under ours.
    xmlCtxtUseOptions(P.FContexte, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    std::vector<char> Bloc(CTailleBlocSax);
    bool Fin = false;
    while (!P.FArretee && !Fin) {
      Flux.read(Bloc.data(), static_cast<std::streamsize>(Bloc.size()));
      const std::streamsize Lus = Flux.gcount();
      Fin = Lus < static_cast<std::streamsize>(Bloc.size());
      if (Flux.bad()) {
        P.Fatale(Texte(SSaxLectureImpossible), xmlSAX2GetLineNumber(P.FContexte), xmlSAX2GetColumnNumber(P.FContexte));
        break;
      }
      const int Code = xmlParseChunk(P.FContexte, Bloc.data(), static_cast<int>(Lus), Fin ? 1 : 0);
      // A failure the error callback did not see still ends the parse as a fatal error.
      if (Code != 0 && !P.FArretee) P.Refuser(Texte8(reinterpret_cast<const xmlChar*>(xmlCtxtGetLastError(P.FContexte) ? xmlCtxtGetLastError(P.FContexte)->message : "")));
    }
    P.FLocalisateur->FContexte = nullptr;
    xmlFreeParserCtxt(P.FContexte);
    P.FContexte = nullptr;
  }
  if (P.FException) std::rethrow_exception(P.FException);
  if (P.FErreurFatale) throw ESAXParseException(*P.FErreurFatale);
}

struct TRegistreVendeurs {
  std::mutex FVerrou;
  std::map<String, std::unique_ptr<TVendeurSAX>> FVendeurs;
  String FParDefaut;
};

TRegistreVendeurs& Registre() {
  static TRegistreVendeurs* R = new TRegistreVendeurs;  // lives to the end of the process
  return *R;
}

}  // namespace

TRef<IXMLReader> CreerLecteurSaxLibXml2() { return TRef<IXMLReader>(Creer<TLecteurSaxLibXml2>()); }

void RecenserVendeurSAX(std::unique_ptr<TVendeurSAX> AVendeur) {
  if (!AVendeur) return;
  auto& R = Registre();
  std::unique_ptr<TVendeurSAX> Ancien;
  std::lock_guard Verrou(R.FVerrou);
  auto& Place = R.FVendeurs[AVendeur->Description()];
  Ancien = std::move(Place);
  Place = std::move(AVendeur);
}

void DesenregistrerVendeurSAX(const String& ADescription) {
  auto& R = Registre();
  std::unique_ptr<TVendeurSAX> Ancien;
  std::lock_guard Verrou(R.FVerrou);
  auto Trouve = R.FVendeurs.find(ADescription);
  if (Trouve == R.FVendeurs.end()) return;
  Ancien = std::move(Trouve->second);
  R.FVendeurs.erase(Trouve);
}

TRef<IXMLReader> LecteurDuVendeurSAX(const String& ADescription) {
  auto& R = Registre();
  TVendeurSAX* Vendeur = nullptr;
  {
    std::lock_guard Verrou(R.FVerrou);
    auto Trouve = R.FVendeurs.find(ADescription.empty() ? R.FParDefaut : ADescription);
    if (Trouve != R.FVendeurs.end()) Vendeur = Trouve->second.get();
  }
  return Vendeur ? Vendeur->XMLReader() : TRef<IXMLReader>();
}

String VendeurSAXParDefaut() {
  auto& R = Registre();
  std::lock_guard Verrou(R.FVerrou);
  return R.FParDefaut;
}

void DefinirVendeurSAXParDefaut(const String& ADescription) {
  auto& R = Registre();
  std::lock_guard Verrou(R.FVerrou);
  R.FParDefaut = ADescription;
}

}  // namespace qv
