/*
 * Reads sent letters from their stored layouts into one record in memory, and writes them back in
 * the current one. Layouts up to 19 that are not among the oldest hold the persons in an
 * eight-value coding, while the oldest name an archived file, which must first be registered as an
 * external file. What those old records lack, such as names, category or target, is rebuilt from
 * the persons' tables, the letter's template or the old category. Persons are idents when stored
 * and numbers in memory, so a conversion also looks into the tables of their kinds.
 */
#include "school/stored/communication/NetTableDor_LettreEnvoyee.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/ConversionsLettres.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

namespace {

const TypeMediaLettreEnvoyee cMediaLettre{MLE_Lettre};

// The template of an older letter (0 allowed) and its title, when it exists.
template <class TTable>
Cardinal LettreTypeAncienne(TTable& ATable, Cardinal AIdent, Cardinal AIdentLettre, TRef<IErreur>& AErreur,
                            TypeLettreTypeCP* ALettreType) {
  // The number and the content can disagree: an ident that resolves to a number whose article
  // cannot be read returns that number with an emptied ALettreType. A caller that relies on the
  // template's fields has to look at its Ident as well as at the returned number.
  const Cardinal Numero =
      ATable.template IdentVersNumero<TXiLettreType>(AIdent, false, AErreur, u"IdentLettreType", AIdentLettre);
  TXiLettreType* Lettres = ATable.template TableDeBase<TXiLettreType>();
  if (Numero == 0 || !Lettres || !Lettres->LireArticle(Numero, *ALettreType)) *ALettreType = TypeLettreTypeCP{};
  return Numero;
}

// This product's and the timetabling product's letters of 16 to 19: the two persons first, so
// that their errors come before those of the file and the template, which the copy converts; the
// sending product as stored, unchecked.
template <class TNet>
void ConvertirLettreAvant20(TNetXiDor& ATable, const TNet& ANet, TypeLettreEnvoyeeCP& AXi, bool AKRT,
                            TRef<IErreur>& AErreur) {
  AXi.ProduitEnvoyeur = static_cast<TypeProduitMessage>(ANet.ProduitEnvoyeur);
  AXi._GenreDestinataire = GenreIndividuDeHuitValeurs(ANet._GenreDestinataire);
  AXi._GenreCible = GenreIndividuDeHuitValeurs(ANet._GenreCible);
  // The lookups take the stored eight-value kind, not the converted one set above, because a value
  // can depend on the product: 4 is a council participant for the timetabling product and staff
  // for this one. AKRT says which coding applies.
  AXi.NumeroDestinataire = IdentIndividuHuitValeursVersNumero(ATable, ANet._GenreDestinataire, ANet.IdentDestinataire, AKRT, false, AErreur);
  AXi.NumeroCible = IdentIndividuHuitValeursVersNumero(ATable, ANet._GenreCible, ANet.IdentCible, AKRT, false, AErreur);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // These layouts hold neither medium nor header, so both are given fixed values once the copy is
  // done.
  AXi.Media = cMediaLettre;
  AXi.NumeroEntete = 0;
}

// This product's GenreRessource below 12 (TypeGenreRessourceCourrierEnvoye: GCO_Eleve,
// GCO_Professeur, GCO_Responsable, GCO_MaitreDeStage, GCO_Personnel, GCO_IPR).
TypeGenreIndividuMessage GenreDeRessourceCourrier(Word AGenre) {
  static constexpr TypeGenreIndividuMessage Genres[] = {GIM_Eleve,         GIM_Professeur, GIM_Responsable,
                                                         GIM_MaitreDeStage, GIM_Personnel,  GIM_IPR};
  // The value comes straight from the record, so it is checked before it indexes the array: 5
  // gives GIM_IPR, while 6 and above fall back to GIM_Professeur.
  return AGenre < std::size(Genres) ? Genres[AGenre] : GIM_Professeur;
}
constexpr Word GCO_Eleve = 0, GCO_Responsable = 2, GCO_MaitreDeStage = 3;
// CourrierDivers and CourrierInfirmerie of TypeGenreModeleCourrierVLT.
constexpr Word CourrierDivers = 10, CourrierInfirmerie = 22;

// The category of a student's letter below 12 from its old category.
TypeCategorieMessage CategorieDeCourrierEleveVLT(Word ACategorie) {
  // 0 to 10 are cast as they stand, so the first eleven values of TypeCategorieMessage must keep
  // their order. Above that the codings part: 15 becomes CM_Absence, while 11 to 13, 17, 18 and
  // anything over 22 end as CM_Divers.
  if (ACategorie <= 10) return static_cast<TypeCategorieMessage>(ACategorie);
  switch (ACategorie) {
    case 14: return CM_AbsenceEtRetard;
    case 15: return CM_Absence;
    case 16: return CM_Retard;
    case 19: return CM_AbsenceRepas;
    case 20: return CM_AbsenceInternat;
    case 21: return CM_Stage;
    case 22: return CM_Infirmerie;
    default: return CM_Divers;
  }
}

// This product's letters below 12 (both layouts).
template <class TNet>
void ConvertirLettreVLTAvant12(TNetXiDor& ATable, const TNet& ANet, TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur) {
  String NomFichier, Commentaire;
  ChampNetEnXi(ANet.NomFichierArchive, NomFichier);
  ChampNetEnXi(ANet.Commentaire, Commentaire);
  // The file is settled before AXi is touched: a letter whose file gets no number is abandoned
  // here, and none of the later lookups run for it.
  const Cardinal Fichier = EnregistrerFichierLettreAncien(ATable, NomFichier, cGenreFichierLettreEnvoyee);
  if (Fichier == 0) return AbandonnerLectureArticle(AErreur);
  const Word Genre = ANet.GenreRessource;
  const TypeGenreIndividuMessage Cible = GenreDeRessourceCourrier(Genre);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // From here on the fields are assigned after the general copy, so that the derived values stand
  // whatever the copy put there.
  AXi._GenreCible = Cible;
  AXi.NumeroCible = IdentIndividuVersNumero(ATable, Cible, ANet.IdentRessource, true, AErreur);
  AXi.DateEnvoi = ANet.Date;
  AXi.NumeroFichierExterne = Fichier;
  AXi.Media = cMediaLettre;
  AXi.ProduitEnvoyeur = PQV_VELTRAC;
  // Needs the number found just above; the old record gives the person by ident, and the name is
  // looked up from the table of the kind.
  AXi.NomCible = NomPrenomIndividu(ATable, Cible, AXi.NumeroCible);
  // The class is asked for at the letter's own date, so that a student who has since changed class
  // keeps the one of that day.
  if (Genre == GCO_Eleve) AXi.NomClasseCible = NomClasseEleveAuJour(ATable, AXi.NumeroCible, ANet.Date);
  TypeLettreTypeCP Modele{};
  AXi.NumeroLettreType = LettreTypeAncienne(ATable, ANet.IdentLettreType, ANet.Ident, AErreur, &Modele);
  // Both tests are needed: the number can be set while the article could not be read, and its
  // blank fields would then overwrite the category and the recipient's kind. In that case the
  // branches below rebuild them from the old record.
  if (AXi.NumeroLettreType != 0 && Modele.Ident != 0) {
    AXi.LibelleLettreType = Modele.Libelle;
    AXi._Categorie = Modele._Categorie;
    AXi._GenreDestinataire = Modele._GenreDestinataire;
  } else if (Genre == GCO_Eleve) {
    AXi._Categorie = CategorieDeCourrierEleveVLT(ANet.CategorieCourrier);
    AXi._GenreDestinataire = ANet.CategorieCourrier == CourrierDivers || ANet.CategorieCourrier == CourrierInfirmerie
                                 ? GIM_Responsable
                                 : GIM_Eleve;
  } else {
    // Without a student, the kind of person decides alone: 2 gives the guardian's category, 3 the
    // internship tutor's, the rest CM_Divers. The person is then both target and recipient.
    AXi._Categorie = Genre == GCO_Responsable     ? CM_ResponsableSansEleve
                     : Genre == GCO_MaitreDeStage ? CM_MaitreDeStageSansEleve
                                                  : CM_Divers;
    AXi._GenreDestinataire = Cible;
  }
  // A letter that does not concern a student has one person, who fills both roles. For a student
  // the record identifies the student alone: the recipient's name is taken from the comment, and
  // the number stays 0 since no ident leads to that person.
  if (Genre != GCO_Eleve) {
    AXi.NomDestinataire = AXi.NomCible;
    AXi.NumeroDestinataire = AXi.NumeroCible;
  } else {
    AXi.NomDestinataire = Commentaire;
    AXi.NumeroDestinataire = 0;
  }
}

}  // namespace

QV_DEFINIR_CLASSE(TNetLettreEnvoyee, TNetLettreEnvoyeeCP)

void TNetLettreEnvoyee::ConvertirNetEnXi(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AXi,
                                         TRef<IErreur>& AErreur, Integer AFlag) {
  // The shared conversion copies the two persons' idents; each becomes its number in the table
  // of its kind, an unknown kind leaving 0 (the other person is still converted).
  TNetLettreEnvoyeeCP::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
  AXi.NumeroDestinataire = IdentIndividuCourantVersNumero(*this, ANet._GenreDestinataire, ANet.IdentDestinataire, AErreur);
  AXi.NumeroCible = IdentIndividuCourantVersNumero(*this, ANet._GenreCible, ANet.IdentCible, AErreur);
}

void TNetLettreEnvoyee::ConvertirXiEnNet(const TypeLettreEnvoyeeCP& AXi, TypeNetLettreEnvoyeeCP& ANet,
                                         TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) {
  TNetLettreEnvoyeeCP::ConvertirXiEnNet(AXi, ANet, AErreur, ANumero, AFlag);
  // Comes after the shared conversion so that these idents replace whatever it stored for the two
  // persons. Each number is resolved in the table of its own kind, the mirror of the reading
  // above.
  ANet.IdentDestinataire = NumeroIndividuVersIdent(*this, AXi._GenreDestinataire, AXi.NumeroDestinataire, AErreur);
  ANet.IdentCible = NumeroIndividuVersIdent(*this, AXi._GenreCible, AXi.NumeroCible, AErreur);
}

void TNetLettreEnvoyeeVLTAvant20_0_0::ConvertirNetEnXi(const TypeNetLettreEnvoyeeVLTAvant20_0_0& ANet,
                                                       TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirLettreAvant20(*this, ANet, AXi, false, AErreur);
}

void TNetLettreEnvoyeeKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetLettreEnvoyeeKRTAvant20_0_0& ANet,
                                                       TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur, Integer) {
  // Same conversion as this product's layout but for the flag, which selects the timetabling
  // product's reading of the persons' kinds.
  ConvertirLettreAvant20(*this, ANet, AXi, true, AErreur);
}

void TNetLettreEnvoyeeVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetLettreEnvoyeeVLTAvant12_0_0& ANet,
                                                       TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirLettreVLTAvant12(*this, ANet, AXi, AErreur);
}

void TNetLettreEnvoyeeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetLettreEnvoyeeVLTAvant11_0_0& ANet,
                                                       TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirLettreVLTAvant12(*this, ANet, AXi, AErreur);
}

void TNetLettreEnvoyeeKRTAvant16_0_0::ConvertirNetEnXi(const TypeNetLettreEnvoyeeKRTAvant16_0_0& ANet,
                                                       TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur, Integer) {
  String NomFichier;
  ChampNetEnXi(ANet.NomFichierArchive, NomFichier);
  const Cardinal Fichier = EnregistrerFichierLettreAncien(*this, NomFichier, cGenreFichierLettreEnvoyee);
  if (Fichier == 0) return AbandonnerLectureArticle(AErreur);
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  const TypeGenreIndividuMessage Destinataire = GenreDeDestinataireCourrierKRT(ANet.GenreDestinataire);
  // The kind is kept even when no person can be looked up: a stored value above 2 is passed to the
  // lookup as -1 instead of the converted kind.
  AXi._GenreDestinataire = Destinataire;
  // Teachers, guardians and students only.
  AXi.NumeroDestinataire =
      IdentIndividuVersNumero(*this, ANet.GenreDestinataire <= 2 ? Integer{Destinataire} : Integer{-1},
                              ANet.IdentRessource, true, AErreur);
  AXi.NomDestinataire = NomPrenomIndividu(*this, Destinataire, AXi.NumeroDestinataire);
  const TypeCategorieMessage Categorie = CategorieDeModeleCourrierKRT(ANet.Categorie);
  AXi._Categorie = Categorie;
  AXi.NumeroFichierExterne = Fichier;
  AXi.DateEnvoi = ANet.Date;
  AXi.Media = cMediaLettre;
  AXi.ProduitEnvoyeur = PQV_KRT;
  TypeLettreTypeCP Modele{};
  AXi.NumeroLettreType = LettreTypeAncienne(*this, ANet.IdentLettreType, ANet.Ident, AErreur, &Modele);
  // When the number is set but the template could not be read, Modele has been emptied and the
  // title is empty too.
  AXi.LibelleLettreType = AXi.NumeroLettreType != 0 ? Modele.Libelle : String();
  // A guardian's letter is about a student unless its category says otherwise: with CM_Absence the
  // target kind becomes GIM_Eleve, with CM_ResponsableSansEleve it stays GIM_Responsable.
  const bool CibleEleve = Destinataire == GIM_Responsable && Categorie != CM_ResponsableSansEleve;
  AXi._GenreCible = CibleEleve ? GIM_Eleve : Destinataire;
  if (CibleEleve) {
    // The target is known to be a student, but the ident in the record has been used for the
    // recipient; name and number are left blank rather than showing the guardian as the target.
    AXi.NomCible.clear();
    AXi.NumeroCible = 0;
  } else {
    AXi.NomCible = AXi.NomDestinataire;
    AXi.NumeroCible = AXi.NumeroDestinataire;
  }
  AXi.NomClasseCible.clear();
}

TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), false);
  // The written choice returns the factory of the shared class for the current version. It is
  // swapped for the derived class, without which the two persons would keep their stored idents
  // where numbers are expected.
  if (Layout == &FabriqueNetXi<TNetLettreEnvoyeeCP>) Layout = &FabriqueNetXi<TNetLettreEnvoyee>;
  return ANetBase->DeclarerTableNet(Layout, TXiLettreEnvoyee::Classe(), Apparition(Produit), u".ENV",
                                    u"LETTREENVOYEE");
}

QV_INSTANCIATEUR_NET_DOR(LETTREENVOYEE, &TInstanciateurLettreEnvoyee::Instancier)

}  // namespace qv
