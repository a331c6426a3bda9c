/*
 * Builds the outcome of a web entry from single results and carries it to the caller as a value or
 * as an exception. AjouterResultatSaisie filters an item, adds it to the child list kept by
 * TResultat and raises the whole operation at an error; AjouterException turns an exception into
 * such an item. The operation's kinds are worked out again from the children at each call, so
 * adding a child can change them. Each Serialiser writes its parent's part first, and its
 * Deserialiser must read in the same order.
 */
#include "webentry/ResultatSaisieHttp.h"

#include "core/base/Exception.h"
#include "core/objets/ListeMetaInfo.h"
#include "tables/ResultatOperationTableau.h"
#include "tables/XiCS.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EResultatSaisieHttp)
QV_DEFINIR_CLASSE(EResultatSaisieHttp, EResultat)
QV_DEFINIR_CLASSE(TResultatOperationSaisieHttp, TResultat)
QV_DEFINIR_CLASSE(TResultatSaisieHttp_, TResultat)
QV_DEFINIR_CLASSE(TErreurSaisieHttp, TResultatSaisieHttp_)
QV_DEFINIR_CLASSE(TErreurCritiqueSaisieHttp, TResultatSaisieHttp_)
QV_DEFINIR_CLASSE(TErreurCritiqueXmlSaisieHttp, TErreurCritiqueSaisieHttp)
QV_DEFINIR_CLASSE(TAnnulationSaisieHttp, TResultatSaisieHttp_)
QV_DEFINIR_CLASSE(TSuccesSaisieHttp, TResultatSaisieHttp_)
QV_DEFINIR_CLASSE(TResultatArticleSaisieHttp_, TResultatSaisieHttp_)
QV_DEFINIR_CLASSE(TErreurArticleSaisieHttp, TResultatArticleSaisieHttp_)
QV_DEFINIR_CLASSE(TAnnulationArticleSaisieHttp, TResultatArticleSaisieHttp_)
QV_DEFINIR_CLASSE(TSuccesArticleSaisieHttp, TResultatArticleSaisieHttp_)

namespace {
// EstErreurCritique and EstSucces exist only on IResultatSaisieHttp, so a result without that
// interface counts as neither. EstErreur and EstAnnulation belong to IResultat and need no such
// query.
bool EstCritique(IResultat* R) {
  TRef<IResultatSaisieHttp> S = Supports<IResultatSaisieHttp>(R);
  return S && S->EstErreurCritique();
}
bool EstSuccesSaisie(IResultat* R) {
  TRef<IResultatSaisieHttp> S = Supports<IResultatSaisieHttp>(R);
  return S && S->EstSucces();
}
// An empty list answers false, so an operation without children has none of the four kinds.
template <class F>
bool UnEnfant(const TTableauResultats& AEnfants, F AQuestion) {
  for (const TRef<IResultat>& R : AEnfants)
    if (AQuestion(R.get())) return true;
  return false;
}
}  // namespace

// ---------------------------------------------------------------------------------------------

bool TResultatOperationSaisieHttp::EstErreurCritique() { return UnEnfant(GetResultats(), EstCritique); }

// A critical child hides plain errors: children {critical, error} give EstErreurCritique true and
// EstErreur false.
bool TResultatOperationSaisieHttp::EstErreur() {
  return !EstErreurCritique() && UnEnfant(GetResultats(), [](IResultat* R) { return R->EstErreur(); });
}

bool TResultatOperationSaisieHttp::EstAnnulation() {
  return !EstErreur() && UnEnfant(GetResultats(), [](IResultat* R) { return R->EstAnnulation(); });
}

// One cancelled child is enough to withhold success: children {success, cancellation} give
// EstAnnulation true and EstSucces false.
bool TResultatOperationSaisieHttp::EstSucces() { return !EstAnnulation() && UnEnfant(GetResultats(), EstSuccesSaisie); }

// The exception refers to this very object, not to a copy, so whoever catches it finds the
// children recorded so far.
void TResultatOperationSaisieHttp::Lever() { throw EResultatSaisieHttp(TRef<IResultat>(static_cast<IResultat*>(this))); }

bool TResultatOperationSaisieHttp::AjouterException(const Exception& E) {
  if (const auto* AvecResultat = dynamic_cast<const IExceptionAvecResultat*>(&E)) {
    // GetResultat is not const, hence the cast. When the carried result is an error or critical,
    // this call raises and the return below is not reached.
    AjouterResultatSaisie(const_cast<IExceptionAvecResultat*>(AvecResultat)->GetResultat().get());
    return true;
  }
  // The new item is critical, so AjouterResultatSaisie raises: a plain exception leaves this
  // method as an EResultatSaisieHttp.
  AjouterResultatSaisie(TRef<IResultat>(Construire<TErreurCritiqueSaisieHttp>(E.Message())).get());
  return true;
}

bool TResultatOperationSaisieHttp::AjouterResultatSaisie(IResultat* AResultat) {
  TRef<IResultatSaisieHttp> Saisie = Supports<IResultatSaisieHttp>(AResultat);
  if (!Saisie) return true;
  const bool Critique = Saisie->EstErreurCritique();
  const bool Erreur = AResultat->EstErreur();
  const bool Succes = Saisie->EstSucces();
  if (!Critique && !Erreur && !AResultat->EstAnnulation() && !Succes) return true;
  // The kinds look at direct children only, so a nested operation is flattened by one level. An
  // operation holding three successes adds three children here, not one.
  if (AResultat->NbResultats() > 0) {
    for (const TRef<IResultat>& Enfant : AResultat->GetResultats()) AjouterResultat(Enfant.get());
  } else {
    AjouterResultat(AResultat);
  }
  // The item is added before the raise, so the thrown result holds the failing item as well as the
  // earlier ones.
  if (Erreur || Critique) {
    FMessage = AResultat->GetMessage();
    Lever();
  }
  // Only a cancellation without success gets here with false; ignored items have already answered
  // true.
  return Succes;
}

bool TResultatOperationSaisieHttp::GetResultat(TRef<IResultat>& AResultat) {
  // Clearing first means that a false answer leaves the caller with a null result, not with one
  // from an earlier call.
  AResultat = {};
  if (NbResultats() == 0) return false;
  if (!EstErreurCritique() && !EstErreur() && !EstAnnulation() && !EstSucces()) return false;
  AResultat = TRef<IResultat>(static_cast<IResultat*>(this));
  return true;
}

// The kinds are not written, since they follow from the children once these are read back.
void TResultatOperationSaisieHttp::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FMessage);
}

void TResultatOperationSaisieHttp::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FMessage);
}

TRef<IResultatOperationSaisieHttp> NouveauResultatOperationSaisieHttp() {
  return TRef<IResultatOperationSaisieHttp>(Construire<TResultatOperationSaisieHttp>());
}

// ---------------------------------------------------------------------------------------------

String TResultatSaisieHttp_::GetMessage() {
  // The kind comes from the virtual methods, so one body serves the whole family: a
  // TErreurSaisieHttp holding "X" gives "ResultatSaisieHttp [Erreur] X". The last tag is for a
  // class that overrides none of the four.
  const char16_t* Genre = EstErreurCritique() ? u"[Erreur Critique]"
                          : EstErreur()       ? u"[Erreur]"
                          : EstAnnulation()   ? u"[Annulation]"
                          : EstSucces()       ? u"[Succes]"
                                              : u"[Type indeterminé ??]";
  return String(u"ResultatSaisieHttp ") + Genre + u" " + FMessage;
}

void TResultatSaisieHttp_::Lever() { throw EResultatSaisieHttp(TRef<IResultat>(static_cast<IResultat*>(this))); }

void TResultatSaisieHttp_::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FMessage);
  AFormatter->EcrireLongWord(FDonnee);
}

void TResultatSaisieHttp_::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FMessage);
  AFormatter->LireLongWord(FDonnee);
}

// Message() is the raw text, without the kind's tag that the inherited GetMessage would add.
String TErreurCritiqueXmlSaisieHttp::GetMessage() { return u"Erreur deserialisation Xml " + Message(); }

void TResultatArticleSaisieHttp_::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // The table and the ident are looked up before the first write, so a result without a stored
  // table is refused with nothing of it written.
  TRef<IPersistanceXi> Persistance = FTable ? FTable->GetPersistance() : TRef<IPersistanceXi>();
  if (!Persistance) throw EWriteError(u"Un résultat de saisie ne peut nommer qu'un article d'une table stockée");
  const Cardinal Ident = FTable->IdentDeNumeroExistant(FNumero);
  TResultatSaisieHttp_::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(Persistance->NomDonnee());
  AFormatter->EcrireLongWord(Ident);
}

void TResultatArticleSaisieHttp_::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultatSaisieHttp_::Deserialiser(AFormatter, AFormat);
  String Nom;
  AFormatter->LireChaine(Nom);
  // The table must be found before the ident is used, because the ident is turned back into an
  // article number by that table.
  FTable = TableDeDonneeDuContexte(AFormatter, Nom);
  if (!FTable) throw EReadError(u"Table inconnue du résultat de saisie : " + Nom);
  Cardinal Ident = 0;
  AFormatter->LireLongWord(Ident);
  FNumero = FTable->NumeroDeIdentExistant(Ident);
}

// A new concrete result class needs a line here to be registered by name, besides its
// QV_DEFINIR_CLASSE above.
void InitialiserResultatsSaisieHttp() {
  DeclarerMetaInfoClasse<TResultatOperationSaisieHttp>();
  DeclarerMetaInfoClasse<TErreurSaisieHttp>();
  DeclarerMetaInfoClasse<TErreurCritiqueSaisieHttp>();
  DeclarerMetaInfoClasse<TErreurCritiqueXmlSaisieHttp>();
  DeclarerMetaInfoClasse<TAnnulationSaisieHttp>();
  DeclarerMetaInfoClasse<TSuccesSaisieHttp>();
  DeclarerMetaInfoClasse<TErreurArticleSaisieHttp>();
  DeclarerMetaInfoClasse<TAnnulationArticleSaisieHttp>();
  DeclarerMetaInfoClasse<TSuccesArticleSaisieHttp>();
  DeclarerMetaInfoClasse<EResultatSaisieHttp>();
}

}  // namespace qv
