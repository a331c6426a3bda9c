/*
 * Moves one article between its table, a container of stored fields and a formatter. A snapshot
 * object fills its own container when it is built and can be written later, while the static forms
 * go directly between the table or stream and a container that already exists. Every path uses the
 * same layout, a fixed head of 9 bytes and then the record, so a change to the head must be made
 * in both writing branches and both readers.
 */
#include "store/ArticleNetXiSerialise.h"

#include "core/base/OctetsLE.h"

namespace qv {

namespace {

// An article's start: the marker (a Boolean false), the ident and the stored record's size. A
// formatter whose transfers are the plain bytes gets them in one transfer, the same bytes as one
// transfer per value.
void EcrireDebutArticle(IFormatter* AFormatter, Cardinal AIdent, Integer ATaille) {
  if (!AFormatter->TamponsContigus()) {
    TObjetSerialisable::EcrireMarqueur(AFormatter);
    AFormatter->EcrireCardinal(AIdent);
    AFormatter->EcrireInteger(ATaille);
    return;
  }
  // With ident 5 and size 300 the nine bytes are 00, 05 00 00 00, 2C 01 00 00: marker, ident,
  // size, the low byte first.
  Byte Octets[9];
  Octets[0] = 0;
  EcrireCardinalLE(Octets + 1, AIdent);
  EcrireIntegerLE(Octets + 5, ATaille);
  AFormatter->EcrireTampon(Octets, 9);
}

}  // namespace

QV_DEFINIR_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)

TArticleNetXiSerialise::TArticleNetXiSerialise(bool ALiberationAutomatique, TNetXi* ANetXi, Cardinal ANumero)
    : TObjetSerialisable(ALiberationAutomatique),
      FNetXi(ANetXi),
      FGestionnaire(std::make_unique<TGestionnaireConteneurs>()),
      FConteneur(ANetXi->CreerConteneur(*FGestionnaire)) {
  if (ANumero != 0) FNetXi->SerialiserArticle(ANumero, FIdent, FConteneur.get());
}

TArticleNetXiSerialise::TArticleNetXiSerialise(bool ALiberationAutomatique, TNetXi* ANetXi, const void* AEnregistrementXi)
    : TObjetSerialisable(ALiberationAutomatique),
      FNetXi(ANetXi),
      FGestionnaire(std::make_unique<TGestionnaireConteneurs>()),
      FConteneur(ANetXi->CreerConteneur(*FGestionnaire)) {
  TXiClientServeur_* Table = FNetXi->GetTable();
  // The ident is read only when the table has an ident index; otherwise FIdent keeps its initial
  // 0.
  if (Table && Table->IndexIdent())
    FIdent = *static_cast<const Cardinal*>(Table->ChampIdent()->Valeur(AEnregistrementXi));
  TRef<IErreur> Erreur;
  FNetXi->PreparerEnregistrementNet(AEnregistrementXi, FConteneur.get(), Erreur, 0, 1);
  if (Erreur) Erreur->Lever();
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  // The serialiser empties the container while its fields are still there; the container then goes
  // before the manager it was created with.
  if (FConteneur) FNetXi->Serialiseur()->ViderConteneur(FConteneur.get(), true);
  FConteneur.reset();
  FGestionnaire.reset();
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireDebutArticle(AFormatter, FIdent, FNetXi->TailleEnregistrementNet());
  EcrireEnregistrement(AFormatter);
}

bool TArticleNetXiSerialise::EcrireArticle(TNetXi* ANetXi, Cardinal ANumero, IFormatter* AFormatter) {
  TXiClientServeur_* Table = ANetXi->GetTable();
  // The article looked up once, for its existence and its content.
  const TArticleXi_* Article = Table && ANumero != 0 ? Table->GetArticle(ANumero, gaNil) : nullptr;
  // Nothing has been written yet at this point, so a caller that gets false can still write
  // something else in the article's place.
  if (!Article) return false;
  TConteneurParametre* Conteneur = ANetXi->Conteneur();
  Cardinal Ident = 0;
  ANetXi->SerialiserArticleTrouve(Article, ANumero, Ident, Conteneur);
  EcrireDebutArticle(AFormatter, Ident, ANetXi->TailleEnregistrementNet());
  ANetXi->EcrireEnregistrement(AFormatter, Conteneur);
  return true;
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  LireArticle(FNetXi, AFormatter, FIdent, FConteneur.get());
}

void TArticleNetXiSerialise::LireArticle(TNetXi* ANetXi, IFormatter* AFormatter, Cardinal& AIdent,
                                         TConteneurParametre* AConteneur) {
  LireMarqueur(AFormatter);
  Integer Taille = 0;
  // A negative answer from either read is a failure. The size is read only to move past its four
  // bytes; the record's own reader decides how much follows.
  if (AFormatter->LireCardinal(AIdent) < 0 || AFormatter->LireInteger(Taille) < 0)
    throw EExceptionLectureFichier(Texte(SLireArticleErreurConvertion, {ANetXi->GetNom()}));
  ANetXi->LireEnregistrement(AFormatter, AConteneur);
}

void TArticleNetXiSerialise::LireArticleEnMemoire(TNetXi* ANetXi, TMemoryStream& AFlux, IFormatter* AFormatter,
                                                  Cardinal& AIdent, TConteneurParametre* AConteneur) {
  const Byte* Tete = AFlux.PrendreEnMemoire(9);
  // Without nine bytes available in memory the ordinary read starts again from the marker, which
  // relies on the failed request having left the stream where it was.
  if (!Tete) {
    LireArticle(ANetXi, AFormatter, AIdent, AConteneur);
    return;
  }
  // The ident lies in bytes 1 to 4, after the marker. The formatter reads the same stream, so it
  // goes on at byte 9, where the record starts.
  AIdent = LireCardinalLE(Tete + 1);
  ANetXi->LireEnregistrement(AFormatter, AConteneur);
}

void TArticleNetXiSerialise::EcrireEnregistrement(IFormatter* AFormatter) {
  FNetXi->EcrireEnregistrement(AFormatter, FConteneur.get());
}

void TArticleNetXiSerialise::LireEnregistrement(IFormatter* AFormatter) {
  FNetXi->LireEnregistrement(AFormatter, FConteneur.get());
}

}  // namespace qv
