#include "core/config/FormateurXml.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/XMLUtils.h"

namespace qv {

QV_RESOURCESTRING(SXmlMalFormeFormateur, u"XML mal formé")
QV_RESOURCESTRING(STypeNoeudInattendu, u"Type de noeud inattendu")
QV_RESOURCESTRING(SBalisesDiscordantes, u"Des balises XML ouvrantes et fermantes ne concordent pas.")

QV_DEFINIR_CLASSE(TFormateurXml, TCustomFormateurTexte)

TFormateurXml::TFormateurXml(bool ALeverException, TStream* AFlux, bool APossedeFlux)
    : TCustomFormateurTexte(TEncoding::UTF8(), nullptr, u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                            ALeverException, AFlux, APossedeFlux) {}

TFormateurXml::~TFormateurXml() = default;

Integer TFormateurXml::EcrireChaine(StringView AValeur) { return EcrireBrut(EchapperTexteXml(AValeur)); }

Integer TFormateurXml::DebutEcritureBloc(const String& ANom) {
  const Integer Resultat = EcrireBrut(u"<" + ANom + u">");
  FOuverts.push_back(ANom);
  return Resultat;
}

Integer TFormateurXml::FinEcritureBloc() {
  if (FOuverts.empty()) throw EExceptionXML(Texte(SBalisesDiscordantes));
  const String Nom = std::move(FOuverts.back());
  FOuverts.pop_back();
  return EcrireBrut(u"</" + Nom + u">");
}

void TFormateurXml::PreparerLecture() {
  TStream* Flux = GetFlux();
  if (Flux->GetPosition() != 0) return;
  const Int64 Taille = Flux->GetSize();
  if (Taille > static_cast<Int64>(CTailleMaxDocumentXml)) throw EExceptionXML(Texte(SXmlMalFormeFormateur));
  std::string Octets(static_cast<size_t>(Taille), '\0');
  if (Taille > 0 && Flux->Read(Octets.data(), Taille) != Taille) throw EExceptionXML(Texte(SXmlMalFormeFormateur));
  FALire.clear();
  FPosition = 0;
  try {
    FDocument.emplace(TDocumentXml::Analyser(Octets));
  } catch (const EExceptionXML&) {
    FDocument.reset();
    throw EExceptionXML(Texte(SXmlMalFormeFormateur));
  }
  FALire = FDocument->Racine().SelectionnerNoeuds(u"//*|//text()");
}

Integer TFormateurXml::LireBrut(String& ATexte) {
  PreparerLecture();
  ATexte.clear();
  if (FPosition < FALire.size() && FALire[FPosition].EstTexte()) {
    ATexte = FALire[FPosition++].Valeur();
    return static_cast<Integer>(ATexte.size());
  }
  return 0;
}

Integer TFormateurXml::DebutLectureBloc(const String& ANom) {
  PreparerLecture();
  if (FPosition >= FALire.size() || !FALire[FPosition].EstElement() || FALire[FPosition].Nom() != ANom)
    throw EExceptionXML(Texte(STypeNoeudInattendu));
  ++FPosition;
  return 0;
}

}  // namespace qv
