// A sink of the system's journal that keeps the events in memory, for the tests of the loggers
// and the journals (nothing reaches syslog).
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/systeme/EventLogger.h"

namespace qv::test {

struct TEvenementSysteme {
  String FSource;
  Cardinal FType;
  Cardinal FIdentifiant;
  Word FCategorie;
  String FMessage;
};

class TSortieMemoire : public TSortieJournalSysteme {
 public:
  bool EnregistrerSource(const String& ANomSource) override {
    ++FEnregistrements;
    if (FRefusEnregistrements > 0) {
      --FRefusEnregistrements;
      return false;
    }
    FSource = ANomSource;
    return true;
  }
  void DesenregistrerSource() override { ++FDesenregistrements; }
  bool Ecrire(Cardinal AType, Cardinal AIdentifiant, Word ACategorie, const String& AMessage) override {
    if (FLeverALEcriture) throw std::runtime_error("sortie en panne");
    FEvenements.push_back({FSource, AType, AIdentifiant, ACategorie, AMessage});
    return true;
  }
  void Afficher() override { ++FAffichages; }

  std::vector<TEvenementSysteme> FEvenements;
  String FSource;
  int FRefusEnregistrements = 0;
  int FEnregistrements = 0;
  int FDesenregistrements = 0;
  int FAffichages = 0;
  bool FLeverALEcriture = false;
};

// Installs a memory sink for the life of the object, then puts the previous one back.
class SortieInstallee {
 public:
  SortieInstallee() : FSortie(std::make_shared<TSortieMemoire>()), FPrecedente(DefinirSortieJournalSysteme(FSortie)) {}
  ~SortieInstallee() { DefinirSortieJournalSysteme(FPrecedente); }
  TSortieMemoire& operator*() const { return *FSortie; }
  TSortieMemoire* operator->() const { return FSortie.get(); }

 private:
  std::shared_ptr<TSortieMemoire> FSortie;
  std::shared_ptr<TSortieJournalSysteme> FPrecedente;
};

}  // namespace qv::test
