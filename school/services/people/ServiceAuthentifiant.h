// The login records' service over the school base's login table.
//
// Deleting a record first gives each person who holds it a new initial login record of the same
// kind, through that person's service (teachers, students, inspectors; the guardians', staff
// members' and tutors' tables hold no login record yet), then deletes it; any failure undoes the
// whole deletion. The ciphered logins and passwords are only ever copied: nothing here
// deciphers them, so no clear login or password reaches a message, a journal or a trace.
#pragma once

#include "services/ServicesBase.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"

namespace qv {

class TServiceAuthentifiant : public TServicesBaseTransactionnel, public virtual IServiceAuthentifiant {
  QV_CLASSE(TServiceAuthentifiant)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceAuthentifiant)
 public:
  // Registers itself in the list, which keeps it through its proxy; the base and its tables
  // outlive the list.
  // On the base's own table (its row of the local service lists).
  TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiAuthentifiant* ATable);

  void Creer(const TypeAuthentifiant& AAuthentifiant, Cardinal& ANumeroCree) override;
  // The stored Ident is kept; with AActualiserDate, DateModifMDP is the clock's now.
  void Modifier(Cardinal ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant, Boolean AActualiserDate) override;
  // The record must exist and be modifiable; the text must be the 136 or 56 hexadecimal digits
  // of a ciphered value, else EConvertError "Valeur héxadécimale incorrecte" and nothing changes.
  void ModifierLoginEnHexa(Cardinal ANumeroAuthentifiant, const String& ALogin) override;
  // The same for the password; DateModifMDP becomes the clock's now.
  void ModifierMotDePasseEnHexa(Cardinal ANumeroAuthentifiant, const String& AMotDePasse) override;
  void ModifierMasquerMotDePasse(Cardinal ANumeroAuthentifiant, Boolean AMasquerMotDePasse) override;
  void ModifierDateModifMDP(Cardinal ANumeroAuthentifiant, TDateTime ADate) override;
  // Nothing when both are equal; TResultatBaseModificationImpossible when the new record is
  // already referenced (nothing deleted); else the old record, when it exists, is deleted
  // through the list's service (with its cascade).
  void FaireSurChangement(Cardinal AOldNumeroAuthentifiant, Cardinal ANewNumeroAuthentifiant) override;
  void Supprimer(Cardinal ANumeroAuthentifiant) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAuthentifiant, TypeOptionOperationTableau AOption) override;

 private:
  // Reads the record (the table's empty article when unknown), lets AChanger change it, and
  // writes it back through the table, whose checks refuse an unknown one.
  template <class TChanger>
  void ModifierArticle(Cardinal ANumero, TChanger&& AChanger);
  // The first of ADetenteurs, when there is one, gets a new initial login record of AGenre
  // through the list's service I (which must be there).
  template <class I>
  void DonnerNouvelAuthentifiant(const TCardinalDynArray& ADetenteurs, TypeGenreAuthentifiant AGenre);

  TXiAuthentifiant* FTable;
};

}  // namespace qv
