#include "school/stored/people/OperationsTablesDirectes.h"

#include <filesystem>
#include <fstream>

#include "core/base/Exception.h"
#include "core/systeme/CryptographieMS.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

template <class T>
T& TableDe(TBaseXi* ABase) {
  T* Table = ABase ? ABase->ChercherTable<T>() : nullptr;
  if (!Table) throw Exception(u"Table absente : " + String(T::Classe().NomClasse()));
  return *Table;
}

// The 32 upper-case digits of the content's MD5.
String EmpreinteContenu(const TBytes& AContenu) {
  TypeEmpreinteMD5 Empreinte{};
  CalculerMD5Octets(AContenu, Empreinte);
  return EmpreinteMD5VersHexa(Empreinte);
}

}  // namespace

void ModifierOrigineCreationCiviliteTable(TBaseXi* ABase, Cardinal ANumero, TypeOrigineCreationCivilite AOrigine) {
  TXiCivilite& Table = TableDe<TXiCivilite>(ABase);
  TypeCivilite C = Table.Lire(ANumero);
  C.OrigineCreation = AOrigine;
  Table.Modifier(ANumero, C);
}

Cardinal CreerCiviliteTable(TBaseXi* ABase, const TypeCivilite& ACivilite) {
  return TableDe<TXiCivilite>(ABase).Creer(ACivilite);
}

Cardinal CreerClasseTable(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut) {
  TXiClasse& Classes = TableDe<TXiClasse>(ABase);
  TXiContraintesClasse& Contraintes = TableDe<TXiContraintesClasse>(ABase);
  TypeContraintesClasse C;
  Contraintes.InitialiserContenu(C);
  TypeClasse K;
  Classes.InitialiserContenu(K);
  K.Nom = ANom;
  if (ACreationClasseParDefaut) {
    K.OrigineCreation = OCCL_Vide;
    K.NumeroNiveau = 0;
  }
  K.NumeroContraintes = Contraintes.Creer(C);
  return Classes.Creer(K);
}

Cardinal CreerClasseHistoriqueTable(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau) {
  TypeClasseHistorique H{};
  H.Nom = ANom;
  H.NumeroNiveau = ANumeroNiveau;
  return TableDe<TXiClasseHistorique>(ABase).Creer(H);
}

Cardinal CreerLettreTypeTable(TBaseXi* ABase, IServicesConversionNet& AServices, const TypeLettreTypeCP& ALettreType,
                              const String& ANomFichier, const TBytes& AContenu) {
  TXiLettreType& Table = TableDe<TXiLettreType>(ABase);
  TypeLettreTypeCP L = ALettreType;
  L.NumeroFichierExterne = AServices.CreerFichierExterne(ABase, ANomFichier, 2, static_cast<Int64>(AContenu.size()),
                                                         EmpreinteContenu(AContenu));
  L.FichierPresent = true;
  return Table.Creer(L);
}

bool ModifierFichierExterneTable(TBaseXi* ABase, Cardinal ANumeroFichierExterne, const TBytes& AContenu) {
  TXiFichierExterne& Fichiers = TableDe<TXiFichierExterne>(ABase);
  TypeFichierExterne F = Fichiers.Lire(ANumeroFichierExterne);
  F.Taille = static_cast<Int64>(AContenu.size());
  F.Checksum = EmpreinteContenu(AContenu);
  Fichiers.Modifier(ANumeroFichierExterne, F);
  return true;
}

Cardinal CreerInternetCategorieTable(TBaseXi* ABase, const String& ANom, bool AAvecReponse, bool APubliee) {
  TXiInternetCategorie& Table = TableDe<TXiInternetCategorie>(ABase);
  TypeInternetCategorie C{};
  Table.InitialiserContenu(C);
  C.Nom = ANom;
  C.AvecReponse = AAvecReponse;
  C.Publiee = APubliee;
  return Table.Creer(C);
}

void CreerImageInternetCategorieTable(TBaseXi* ABase, IServicesConversionNet& AServices, Cardinal ANumeroCategorie,
                                      const TBytes& AImage) {
  constexpr Cardinal cGenreImageCategorie = TXiInternetCategorie::cGenreFichierImage;
  TXiInternetCategorie& Categories = TableDe<TXiInternetCategorie>(ABase);
  TXiFichierExterne& Fichiers = TableDe<TXiFichierExterne>(ABase);
  TypeInternetCategorie C = Categories.Lire(ANumeroCategorie);
  const String Nom = TXiInternetCategorie::NomFichierImage(C.Ident);
  const String Racine = Fichiers.GetRepertoireRacineDeGenre(cGenreImageCategorie);
  const String Chemin = Racine.empty() ? String() : CheminContenuDansRacine(Racine, Nom);
  if (Chemin.empty()) throw Exception(u"Dossier des images des catégories absent");
  const std::filesystem::path Systeme = detail::CheminSysteme(Chemin);
  std::filesystem::create_directories(Systeme.parent_path());
  std::ofstream Flux(Systeme, std::ios::binary | std::ios::trunc);
  Flux.write(reinterpret_cast<const char*>(AImage.data()), static_cast<std::streamsize>(AImage.size()));
  Flux.close();
  if (!Flux) throw Exception(u"Écriture impossible : " + Chemin);
  C.NumeroFichierExterne = AServices.CreerFichierExterne(ABase, Nom, cGenreImageCategorie,
                                                         static_cast<Int64>(AImage.size()), EmpreinteContenu(AImage));
  Categories.Modifier(ANumeroCategorie, C);
}

Cardinal CreerBulletinTable(TBaseXi* ABase, const String& ANom) {
  return CreerDansTable<TXiBulletin>(ABase, [&](TypeBulletin& B) { B.Nom = ANom; });
}

Cardinal CreerMentionTable(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiMention>(ABase, [&](TypeMention& M) { M.Libelle = ALibelle; });
}

namespace {

// "08H00": the time of day; raises on another form or beyond 23H59.
TDateTime HeureDeChaine(const String& AHeure) {
  const auto Chiffre = [](char16_t C) { return C >= u'0' && C <= u'9'; };
  if (AHeure.size() != 5 || !Chiffre(AHeure[0]) || !Chiffre(AHeure[1]) || (AHeure[2] != u'H' && AHeure[2] != u'h') ||
      !Chiffre(AHeure[3]) || !Chiffre(AHeure[4]))
    throw Exception(u"Heure de séquence invalide : " + AHeure);
  const int Heures = (AHeure[0] - u'0') * 10 + (AHeure[1] - u'0');
  const int Minutes = (AHeure[3] - u'0') * 10 + (AHeure[4] - u'0');
  if (Heures > 23 || Minutes > 59) throw Exception(u"Heure de séquence invalide : " + AHeure);
  return (Heures * 60 + Minutes) / 1440.0;
}

}  // namespace

Cardinal CreerSequenceAbsenceTable(TBaseXi* ABase, const String& ACode, const String& AChaineHeureDebut,
                                   const String& AChaineHeureFin, Byte AGenre) {
  if (AGenre > SeqNuit) throw Exception(u"Genre de séquence invalide");
  const TDateTime Debut = HeureDeChaine(AChaineHeureDebut);
  const TDateTime Fin = HeureDeChaine(AChaineHeureFin);
  return CreerDansTable<TXiSequenceAbsence>(ABase, [&](TypeSequenceAbsence& S) {
    S.CodeSequence = ACode;
    S.ChaineHeureDebut = AChaineHeureDebut;
    S.ChaineHeureFin = AChaineHeureFin;
    S.HeureDebutSequence = Debut;
    S.HeureFinSequence = Fin;
    S.GenreSequence = static_cast<TypeGenreSequence>(AGenre);
    S.OrigineCreation = TXiSequenceAbsence::OrigineCreationDeCode(ACode);
  });
}

Cardinal CreerPublicationSurInternetTable(TBaseXi* ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                          TypeHttpVariable ATypeVariable, const String& AValeur,
                                          Cardinal ARangPublication, bool APublie) {
  return CreerDansTable<TXiPublicationSurInternet>(ABase, [&](TypePublicationSurInternet& P) {
    P.IdentPere = AIdentPere;
    P.Nom = ANom;
    P.Indice = AIndice;
    P.TypeVariable = ATypeVariable;
    P.Valeur = P.ValeurParDefaut = AValeur;
    P.Rang = P.RangParDefaut = ARangPublication;
    P.Publie = P.PublieParDefaut = APublie;
    P.ValeurModifie = P.RangModifie = P.PublieModifie = false;
  });
}

}  // namespace qv
