// The written parts of a schema: the table's (--xi) and the stored layouts' (--net), and what
// both share.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Modele.h"

namespace qv_schemas {

std::string EnteteTable(const TSchema& S, const std::string& AClasse, const std::string& ATable);

// The declaration of CommeTableReferencee for the table TXi<Name> of the unit TableDor_<Name>: the table
// as the references of others see it (TXiClientServeur_), defined by the table's own written
// unit, which sees the whole class. A table that links it then includes its written header
// only, not the table's rules, and is not compiled again when they change. Written where the
// whole class is known: a table without rules of its own, or one whose header is beside its schema.
bool AvecTableReferencee(const std::string& ANom, bool ASansRegles, const std::string& AUnite, const std::string& AChemin);

// The written header (<unit>.schema.h) of the table class AClasse, whose header is AEntete, when
// that table's written unit defines CommeTableReferencee and TXi<Name>_Reference (above); empty
// otherwise. The named table's schema is read for its 'table' statement.
std::string EnteteTableReferencee(const std::string& AClasse, const std::string& AEntete);

bool AvecReferencesParGenre(const TSchema& S);

// The table of a reference by genre is the one the base's genre map gives the genre's value.
std::string DeclarationReferenceParGenre(const TSchema& S, const TReference& R);

// The indexes' 'liste' queries, written in the base class.
// The fields' defaults ('champ ... defaut <value>'), which a new article starts with.
bool AvecDefauts(const TSchema& S);

std::string TexteDefauts(const TSchema& S);

// One line a field of the table that has a value in AValeur: "<ACible>.<Field> = <value>;".
std::string Affectations(const TSchema& S, std::string TChamp::*AValeur, const std::string& ACible);

std::string Defauts(const TSchema& S);

std::string RequetesListe(const TSchema& S);

// AEntete: <unit>.h too, the header of a table without rules whose folder holds none.
void EcrireXi(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
              const std::string& AUnite, const std::string& AChemin, bool AEntete);

// --fabrique: <unit>.fabrique.cpp, the school base's factory of the table whose header is
// AEnteteTable, from the headers of the whole classes it builds and takes; in the table's own
// folder, the definitions of the table's class (with rules of its own) and of 'fabrique <TXiClass>'
// too; for 'fabrique dans <folder>', the factory alone.
void EcrireFabrique(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
                    const std::string& AUnite, const std::string& AEnteteTable);

void EcrireNet(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
               const std::string& AUnite, const std::string& AChemin, const std::string& ATable,
               const std::string& ABaseStockee, const std::string& ASchema);

}  // namespace qv_schemas
