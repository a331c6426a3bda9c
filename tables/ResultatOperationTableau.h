// Results of operations on arrays of records.
//
// The services that create, modify or delete an array of records process the elements one by
// one and gather what happened to each in one partial result: how many elements succeeded,
// which records failed, which were cancelled, and, as child results, the individual result of
// every element that did not simply succeed. The result knows the table whose records it lists,
// so that its record numbers travel as idents and come back as the receiving side's numbers.
//
// Serialised form (complete form, after the class name), little-endian:
//   the TResultat part             the child count (LongInt) and each child as an object
//   datum name        String       the name of the stored datum behind the table (given by the
//                                  table's persistence interface); read back through the
//                                  formatter's serialisation context
//   FNbSucces         LongInt      4 bytes, signed
//   error count       LongInt      4 bytes, then that many idents, Cardinal, 4 bytes each
//   cancelled count   LongInt      4 bytes, then that many idents, Cardinal, 4 bytes each
// A record number is written as its record's ident (0 stays 0); a number that designates no
// record is written as 0 when missing records are accepted, and raises
// EExceptionArticleInexistant otherwise. On reading, an unknown ident raises the same exception.
#pragma once

#include <vector>

#include "core/serial/Erreur.h"
#include "core/base/ListesValeurs.h"
#include "core/base/ResourceString.h"
#include "tables/XiCS.h"

namespace qv {

// What an array operation does when an element fails.
enum TypeOptionOperationTableau : Byte {
  // The first failing element raises the partial result and stops the operation.
  OOT_AnnulerSiErreur = 0,
  // Failures are collected; a result is returned only when something did not simply succeed.
  OOT_ContinuerSiErreur = 1,
  // As above, but the partial result is always returned.
  OOT_ContinuerSiErreurRetourSucces = 2,
};
QV_BORNES_ENUMERATION(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreurRetourSucces)

QV_RESOURCESTRING(SResultatPartielSansTableStockee,
                  u"Un résultat d'opération sur un tableau ne peut être écrit que sur une table stockée")
QV_RESOURCESTRING(SResultatPartielTableInconnue, u"Table inconnue du résultat d'opération sur un tableau : %s")

// The receiver's view of a partial result.
struct IResultatOperationTableau : virtual IResultat {
  static constexpr TGUID IID = GUID("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
  virtual Integer NbSucces() = 0;
  virtual void GetNumerosEnErreur(TCardinalDynArray& ANumeros) = 0;
  virtual void GetNumerosAnnules(TCardinalDynArray& ANumeros) = 0;
  virtual Integer NbErreurs() = 0;
};

// The filling operation's view of a partial result.
struct IEditionResultatOperationTableau : virtual IInterface {
  static constexpr TGUID IID = GUID("{FB5F824E-473C-45BC-8232-07B779DB1D13}");
  // The exception that stopped one element, as a result: the result it carries, or a new
  // TErreur with its message; always true.
  virtual bool AjouterException(Exception& E, Cardinal ANumero, TypeOptionOperationTableau AOption) = 0;
  // Records one element's result; true when it counted as a success. Under OOT_AnnulerSiErreur
  // an error raises this result.
  virtual bool AjouterResultatElement(IResultat* AResultat, Cardinal ANumero, TypeOptionOperationTableau AOption) = 0;
  // The operation's result: this result under OOT_ContinuerSiErreurRetourSucces or when it has
  // a child, else none; true when one is given.
  virtual bool DonnerResultat(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterSucces() = 0;
  virtual Integer AjouterEnErreur(Cardinal ANumero) = 0;
  virtual Integer AjouterAnnule(Cardinal ANumero) = 0;
  virtual void AjouterResultat(IResultat* AResultat) = 0;
  virtual void SetAccepterArticlesAbsents(bool AValeur) = 0;
  virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

// What a serialisation context gives under a datum name, when that datum is kept in memory by a
// client/server table: the table.
struct IDonneeXiClientServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{5B0E4F6A-2C1D-4E8B-9A37-8F1C6D2E4B90}");
  virtual TXiClientServeur_* GetXiClientServeur() = 0;
};

// The in-memory table of the datum that the formatter's serialisation context knows under that
// name; none when unknown: how a result naming articles by ident finds their table on reading.
TXiClientServeur_* TableDeDonneeDuContexte(IFormatter* AFormatter, const String& ANom);

// Self-destroying, like every result. Derived classes give the message.
class TResultatOperationTableau : public TResultat,
                                  public virtual IResultatOperationTableau,
                                  public virtual IEditionResultatOperationTableau {
  QV_CLASSE(TResultatOperationTableau)
  QV_INTERFACES(TResultat, IResultatOperationTableau, IEditionResultatOperationTableau)
 public:
  explicit TResultatOperationTableau(bool ALiberationAutomatique = true) : TResultat(ALiberationAutomatique) {}

  // An error when some element is in error.
  bool EstErreur() override { return FNumerosEnErreur.Count() > 0; }
  // A cancellation when nothing succeeded, something was cancelled, and every element in error
  // was also cancelled.
  bool EstAnnulation() override;

  // IResultatOperationTableau
  Integer NbSucces() override { return FNbSucces; }
  void GetNumerosEnErreur(TCardinalDynArray& ANumeros) override { ANumeros = FNumerosEnErreur.GetTableau(); }
  void GetNumerosAnnules(TCardinalDynArray& ANumeros) override { ANumeros = FNumerosAnnules.GetTableau(); }
  Integer NbErreurs() override { return FNumerosEnErreur.Count(); }

  // IEditionResultatOperationTableau
  bool AjouterException(Exception& E, Cardinal ANumero, TypeOptionOperationTableau AOption) override;
  bool AjouterResultatElement(IResultat* AResultat, Cardinal ANumero, TypeOptionOperationTableau AOption) override;
  bool DonnerResultat(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption) override;
  void AjouterSucces() override { ++FNbSucces; }
  Integer AjouterEnErreur(Cardinal ANumero) override { return FNumerosEnErreur.Ajouter(ANumero); }
  Integer AjouterAnnule(Cardinal ANumero) override { return FNumerosAnnules.Ajouter(ANumero); }
  void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
  void SetAccepterArticlesAbsents(bool AValeur) override { FAccepterArticlesAbsents = AValeur; }
  void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

  TXiClientServeur_* GetTable() const noexcept { return FTable; }

  // Writing needs a table with a persistence interface (its datum name is part of the form).
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The table is the one the formatter's serialisation context gives under the datum name.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  void EcrireNumeros(IFormatter* AFormatter, const TypeListeCardinal& ANumeros);
  void LireNumeros(IFormatter* AFormatter, TypeListeCardinal& ANumeros);

  Integer FNbSucces = 0;
  TypeListeCardinal FNumerosEnErreur;
  TypeListeCardinal FNumerosAnnules;
  TXiClientServeur_* FTable = nullptr;  // not owned: the base owns its tables
  bool FAccepterArticlesAbsents = false;
};

// The record numbers in error of a partial result; empty for anything else (and for none).
void NumerosEnErreurDuResultat(IInterface* AResultat, TCardinalDynArray& ANumeros);

}  // namespace qv
