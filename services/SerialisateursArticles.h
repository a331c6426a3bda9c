// The serialisers of service parameters that need the base's tables, which a service gives to
// a parameter of its proxy by method name and parameter name once the proxy is built:
//
//   DeclarerParametreNumeroArticle(Proxy, u"Supprimer", u"ANumero", Base->FVilles);
//   DeclarerParametreNumeroArticle(Proxy, u"SupprimerTableau", u"ANumeros.Elements", Base->FVilles);
//   DeclarerParametreNumeroEtGenreArticle(Proxy, u"LirePhoto", u"ANumeroArticle", Tables, u"AGenreArticle");
//   DeclarerSerialisateurArticle(Proxy, u"Modifier", u"AVille", Base->FVilles);
//
// Written forms of a value (binary formatter, little-endian):
//   article number            the article's ident (Cardinal): stable, it names the same article
//                             on both sides; record number 0 travels as ident 0 and back
//   article number by genre   the genre (1 byte), then the ident (Cardinal) when the genre has a
//                             table, the number itself otherwise
//   whole article             the record in the stored format of its table (store/NetXi.h)
// An ident or a number that names no article raises EExceptionArticleInexistant, a genre not
// below the count of tables raises: the call fails as a whole.
//
// Own forms (complete form, after the class name), written when a proxy is described to a
// client:
//   TSerialisateurNumeroArticle          the stored table's name (String)
//   TSerialisateurNumeroEtGenreArticle   the genre parameter's full name (String), the count of
//                                        tables (Int32), then each stored table's name, empty
//                                        for a genre without table
//   TSerialisateurArticle                the record's size (Int32), the stored table's name
// The record's size is that of the table's record in the original 32-bit build (the stored
// size of its type descriptor), not this build's. A table's name is the name of its stored
// form: its persistence's, else, for a table that has no stored form in the base, the name its
// stored base's list of data gives it (DefinirNomDonneeSansForme).
// Read back, each name is looked up in the formatter's serialisation context, where it must
// name a stored table (TNetXi): another object is refused with EInvalidCast, an unknown name
// with a read error.
#pragma once

#include <vector>

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/serial/SerialisateurParametreRaw.h"

namespace qv {

class TNetXi;
class TProxyAutoServiceInvocable;
class TXiClientServeur_;

// The container of a 4-byte unsigned value.
class TConteneurParametreCardinal : public TConteneurParametre {
 public:
  using TConteneurParametre::TConteneurParametre;
  Cardinal& Valeur() const { return *static_cast<Cardinal*>(FAdresseValeur); }
};

// A 4-byte unsigned value, written and read by the derived classes.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreCardinal)
 public:
  explicit TSerialisateurParametreCardinal(bool ALiberationAutomatique = true);

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void*) override {}
  Integer Taille() override { return sizeof(Cardinal); }
  Int64 TailleMinimaleEcrite() override { return sizeof(Cardinal); }
};

// An article number of one table, travelling as the article's ident.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  QV_CLASSE(TSerialisateurNumeroArticle)
 public:
  explicit TSerialisateurNumeroArticle(bool ALiberationAutomatique = true, TXiClientServeur_* ATable = nullptr);

  TXiClientServeur_* Table() const { return FTable; }

  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // "NomTable" with the stored name.
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TXiClientServeur_* FTable;
};

// The container of a number by genre: the genre parameter's container of the same call.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
 public:
  TConteneurNumeroEtGenreArticle(String ANom, ISerialisateurParametre* ASerialisateur, TConteneurParametre* AConteneurGenre)
      : TConteneurParametreCardinal(std::move(ANom), ASerialisateur), FConteneurGenreArticle(AConteneurGenre) {}
  // The first byte of the genre parameter's value.
  Byte ValeurGenre() const { return *static_cast<const Byte*>(FConteneurGenreArticle->FAdresseValeur); }
  TConteneurParametre* FConteneurGenreArticle;
};

// An article number whose table is chosen by the genre that another parameter of the same call
// holds (a one-byte enumeration). The genre is written with the number, so that reading needs
// no other parameter; writing takes it from the genre parameter's value in the call, whatever
// the order of the two parameters.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  QV_CLASSE(TSerialisateurNumeroEtGenreArticle)
 public:
  explicit TSerialisateurNumeroEtGenreArticle(bool ALiberationAutomatique = true,
                                              TInfoParametreServiceInvocable* AParametreGenre = nullptr,
                                              std::vector<TXiClientServeur_*> ATables = {});

  TInfoParametreServiceInvocable* ParametreGenre() const { return FParametreGenre; }
  const String& NomCompletParametreGenre() const { return FNomCompletParametreGenre; }
  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  // Copies the genre from the call into its container before the number is written.
  void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Int64 TailleMinimaleEcrite() override { return 1 + sizeof(Cardinal); }
  // Finds the genre parameter again, by its full name, among a method's parameters read back.
  void LierParametres(const TInfosParametresParNomComplet& ADictionnaire);

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // Forgets the genre parameter until LierParametres.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // "InfoParametreGenre" with the genre parameter's name, then "Tables" with a "Table" per
  // genre: the stored name, or "NIL".
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  // The table of that genre (none for a genre without table); raises for a genre not below the
  // count of tables.
  TXiClientServeur_* TableDuGenre(Byte AGenre) const;

  TInfoParametreServiceInvocable* FParametreGenre;
  String FNomCompletParametreGenre;
  std::vector<TXiClientServeur_*> FTables;
};

// The name a table without persistence is stored under, given by the layer that holds the list
// of a base's stored data; none set, or an empty answer: no name.
using TNomDonneeSansForme = String (*)(TXiClientServeur_& ATable);
void DefinirNomDonneeSansForme(TNomDonneeSansForme ANomDonnee);
// The name of a table's stored form: its persistence's, else the one above; empty without table.
String NomDonneeTable(TXiClientServeur_* ATable);

// A whole article of a table, in the stored format of that table. The value is the table's
// record: copied and emptied by the table's own record routines. Its raw size, the one
// described, is the record's size in the original 32-bit build; a value in memory takes this
// build's record size (Taille, TailleMemoire).
class TSerialisateurArticle : public TSerialisateurParametreRaw {
  QV_CLASSE(TSerialisateurArticle)
 public:
  explicit TSerialisateurArticle(bool ALiberationAutomatique = true, TXiClientServeur_* ATable = nullptr);

  TXiClientServeur_* Table() const { return FTable; }

  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  Integer Taille() override;
  Integer TailleMemoire() override { return Taille(); }
  // Strings may take less than their record: one byte at least.
  Int64 TailleMinimaleEcrite() override { return 1; }
  bool LireDans(void*, Integer, IFormatter*) override { return false; }
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // The inherited items, then "NomNetTable" with the stored name.
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  // The stored table, found on first use through the table's persistence; raises without one.
  TNetXi* NetXi();

  TXiClientServeur_* FTable;
  TNetXi* FNetXi = nullptr;
};

// The declarations: each finds the method of the proxy by name, then its parameter by (dotted)
// name, and gives it the serialiser; an unknown method or parameter, or a parameter whose value
// is not what the serialiser holds (a 4-byte number; a record of the table; a genre of one
// byte), raises. The serialiser is made when the proxy builds the method's descriptions, at once
// when they are built (TProxyGeneriqueServiceInvocable::DeclarerSerialisateur). A declaration
// checked once on the descriptions every proxy of an interface builds is not checked again on a
// later proxy of that interface whose method is not built (the same descriptions).
void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                    const String& ANomParametre, TXiClientServeur_* ATable);
// What DeclarerParametreNumeroArticle gives the parameter: an article number of ATable.
TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueNumeroArticle(TXiClientServeur_* ATable);
// What DeclarerSerialisateurArticle gives the parameter: a whole article of ATable.
TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueArticle(TXiClientServeur_* ATable);
// The generic proxy made from an interface's declaration (not a class derived from it, whose
// descriptions may be its own), on which a declaration checked once may be put off; nil for any
// other.
TProxyAutoServiceInvocable* ProxyAuto(TProxyGeneriqueServiceInvocable* AProxy);
void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                           const String& ANomParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& ANomParametreGenre);
void DeclarerSerialisateurArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                  const String& ANomParametre, TXiClientServeur_* ATable);

}  // namespace qv
