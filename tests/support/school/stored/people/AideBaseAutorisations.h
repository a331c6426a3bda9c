// A single-file base holding the login records, the staff and teacher rights profiles and the
// copies of the users base's groups and users, in the program's version, registered by their
// instantiators; and the articles of a table in ident order.
//
//   test::TPaireAutorisations Base;
//   Base.FNet->Creer(Nom, {}, Erreur);   // then fill Base.FXi's tables, Enregistrer, reopen
#pragma once

#include <memory>
#include <vector>

#include "tests/support/store/AideStore.h"
#include "school/stored/people/InstanciateursAutorisations.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"

namespace qv {
namespace test {

// The in-memory base of the five tables.
class TBaseAutorisations : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {
    FAuthentifiants = AjouterTable(std::make_unique<TXiAuthentifiant>());
    FPersonnel = AjouterTable(std::make_unique<TXiAutorisationPersonnel>());
    FProfesseurs = AjouterTable(std::make_unique<TXiAutorisationProfesseur>());
    FCopiesGroupe = AjouterTable(std::make_unique<TXiCopieGroupeUtilisateur>());
    FCopies = AjouterTable(std::make_unique<TXiCopieUtilisateur>(FCopiesGroupe));
  }
  TXiAuthentifiant* FAuthentifiants = nullptr;
  TXiAutorisationPersonnel* FPersonnel = nullptr;
  TXiAutorisationProfesseur* FProfesseurs = nullptr;
  TXiCopieGroupeUtilisateur* FCopiesGroupe = nullptr;
  TXiCopieUtilisateur* FCopies = nullptr;
};

class TNetBaseAutorisations : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseAutorisations(TBaseAutorisations* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    TNetBaseMonoFichier::InstancierNetDonnees();
    auto* B = static_cast<TBaseAutorisations*>(GetBaseXi());
    InstancierAuthentifiant(*this, B->FAuthentifiants);
    InstancierAutorisationPersonnel(*this, B->FPersonnel);
    InstancierAutorisationProfesseur(*this, B->FProfesseurs);
    InstancierCopieGroupeUtilisateur(*this, B->FCopiesGroupe);
    InstancierCopieUtilisateur(*this, B->FCopies);
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

struct TPaireAutorisations {
  std::unique_ptr<TBaseAutorisations> FXi = TBaseXi::Creer<TBaseAutorisations>(0);
  std::unique_ptr<TNetBaseAutorisations> FNet;
  TPaireAutorisations() {
    FNet.reset(Construire<TNetBaseAutorisations>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
};

template <class TTable>
auto Articles(const TTable& ATable) {
  std::vector<typename TTable::TEnregistrement> R;
  for (Cardinal N : ATable.ListeNumerosParIdent()) {
    typename TTable::TEnregistrement L;
    ATable.LireArticle(N, L);
    R.push_back(L);
  }
  return R;
}

}  // namespace test
}  // namespace qv
