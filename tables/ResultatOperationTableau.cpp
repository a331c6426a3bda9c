/*
 * Collects the outcome of an operation on an array of records and carries it through a stream. An
 * element's result or exception ends in AjouterResultatElement, which counts successes and notes
 * the numbers in error and cancelled; DonnerResultat then decides whether there is anything to
 * return. In a stream the numbers travel as idents, so writing and reading both need the table,
 * which the reader finds by its datum name in the formatter's context.
 */
#include "tables/ResultatOperationTableau.h"

#include "core/objets/ContexteSerialisation.h"
#include "core/base/Format.h"
#include "core/serial/Serialisation.h"

namespace qv {

QV_DEFINIR_CLASSE(TResultatOperationTableau, TResultat)

bool TResultatOperationTableau::EstAnnulation() {
  // One success, or no cancelled number, is enough to answer no. Then each number in error must
  // also be cancelled: cancelled 3, 5 with error 5 is a cancellation, with errors 5, 8 it is not.
  if (FNbSucces != 0 || FNumerosAnnules.Count() == 0) return false;
  for (Integer I = 0; I < FNumerosEnErreur.Count(); ++I)
    if (!FNumerosAnnules.Contient(FNumerosEnErreur.GetElement(I))) return false;
  return true;
}

bool TResultatOperationTableau::AjouterException(Exception& E, Cardinal ANumero, TypeOptionOperationTableau AOption) {
  TRef<IResultat> Resultat;
  if (auto* AvecResultat = dynamic_cast<IExceptionAvecResultat*>(&E)) Resultat = AvecResultat->GetResultat();
  // An exception that carries no result still stands for a failure.
  if (!Resultat) Resultat = TRef<IResultat>(Construire<TErreur>(true, E.Message()));
  AjouterResultatElement(Resultat.get(), ANumero, AOption);
  return true;
}

bool TResultatOperationTableau::AjouterResultatElement(IResultat* AResultat, Cardinal ANumero,
                                                       TypeOptionOperationTableau AOption) {
  if (!AResultat) {
    ++FNbSucces;
    return true;
  }
  // This object may be passed to itself: it is not added to its own results, but its state is
  // still read below.
  if (AResultat != static_cast<IResultat*>(this)) TResultat::AjouterResultat(AResultat);
  const bool Annulation = AResultat->EstAnnulation();
  const bool Erreur = AResultat->EstErreur();
  if (Annulation) FNumerosAnnules.Ajouter(ANumero);
  if (Erreur) {
    FNumerosEnErreur.Ajouter(ANumero);
    // Called once the result and the number are recorded, so this object already holds the
    // failure.
    if (AOption == OOT_AnnulerSiErreur) Lever();
  }
  // A result that is neither error nor cancellation counts as a success, though it was added
  // above.
  if (Annulation || Erreur) return false;
  ++FNbSucces;
  return true;
}

bool TResultatOperationTableau::DonnerResultat(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
  // Successes given as null add no result, so under the other options a run of them hands back
  // null and false.
  if (AOption == OOT_ContinuerSiErreurRetourSucces || NbResultats() > 0)
    AResultat = TRef<IResultat>(static_cast<IResultat*>(this));
  else
    AResultat = nullptr;
  return static_cast<bool>(AResultat);
}

void TResultatOperationTableau::EcrireNumeros(IFormatter* AFormatter, const TypeListeCardinal& ANumeros) {
  AFormatter->EcrireLongInt(ANumeros.Count());
  for (Integer I = 0; I < ANumeros.Count(); ++I) {
    const Cardinal Numero = ANumeros.GetElement(I);
    AFormatter->EcrireCardinal(FAccepterArticlesAbsents ? FTable->IdentDeNumero(Numero)
                                                        : FTable->IdentDeNumeroExistant(Numero));
  }
}

void TResultatOperationTableau::LireNumeros(IFormatter* AFormatter, TypeListeCardinal& ANumeros) {
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  // The count comes from the stream and is checked before it sizes the list.
  VerifierNombreLisible(AFormatter, Nombre, 4);
  ANumeros.Vider();
  ANumeros.SetCapacite(Nombre);
  for (LongInt I = 0; I < Nombre; ++I) {
    Cardinal Ident = 0;
    AFormatter->LireCardinal(Ident);
    ANumeros.Ajouter(FTable->NumeroDeIdentExistant(Ident));
  }
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  // The datum name is part of the form: without a stored table nothing can be written.
  TRef<IPersistanceXi> Persistance = FTable ? FTable->GetPersistance() : TRef<IPersistanceXi>();
  if (!Persistance) throw EWriteError(Texte(SResultatPartielSansTableStockee));
  TResultat::Serialiser(AFormatter, AFormat);
  // The name precedes the lists because the reader must have the table before it can convert their
  // idents.
  AFormatter->EcrireChaine(Persistance->NomDonnee());
  AFormatter->EcrireLongInt(FNbSucces);
  EcrireNumeros(AFormatter, FNumerosEnErreur);
  EcrireNumeros(AFormatter, FNumerosAnnules);
}

TXiClientServeur_* TableDeDonneeDuContexte(IFormatter* AFormatter, const String& ANom) {
  TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  if (!Contexte) return nullptr;
  TRef<IInterface> Donnee = Contexte->GetObjet(ANom);
  if (!Donnee) return nullptr;
  // The object found may be a datum that leads to its table or the table itself; anything else
  // gives null. The pointer returned holds no reference.
  if (TRef<IDonneeXiClientServeur> D = Supports<IDonneeXiClientServeur>(Donnee)) return D->GetXiClientServeur();
  if (TRef<IXiClientServeur> X = Supports<IXiClientServeur>(Donnee)) return dynamic_cast<TXiClientServeur_*>(X.get());
  return nullptr;
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  String Nom;
  AFormatter->LireChaine(Nom);
  FTable = TableDeDonneeDuContexte(AFormatter, Nom);
  // Idents cannot become record numbers without the table.
  if (!FTable) throw EReadError(Format(Texte(SResultatPartielTableInconnue), {Nom}));
  LongInt NbSucces = 0;
  AFormatter->LireLongInt(NbSucces);
  FNbSucces = NbSucces;
  LireNumeros(AFormatter, FNumerosEnErreur);
  LireNumeros(AFormatter, FNumerosAnnules);
}

void NumerosEnErreurDuResultat(IInterface* AResultat, TCardinalDynArray& ANumeros) {
  // Emptied first, so a result without the interface gives an empty list.
  ANumeros.clear();
  if (TRef<IResultatOperationTableau> R = Supports<IResultatOperationTableau>(AResultat)) R->GetNumerosEnErreur(ANumeros);
}

}  // namespace qv
