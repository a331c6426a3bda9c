// The console's requests: the HTTP request (MoteurAjax), one SOAP call (RequeteAjax) and the
// queue (Communication): a ring of 50 slots from which one request at a time is sent.
var KNbEmplacements = 50;

// One asynchronous HTTP request carrying the console's credentials; aSurFin(status, text).
const MoteurAjax = {
  Envoyer(aMethode, aUrl, aEntetes, aCorps, aSurFin) {
    const lXhr = new XMLHttpRequest();
    lXhr.open(aMethode, aUrl, true);
    for (const [lNom, lValeur] of Object.entries(aEntetes || {})) {
      lXhr.setRequestHeader(lNom, lValeur);
    }
    lXhr.onreadystatechange = () => {
      if (lXhr.readyState === 4) {
        aSurFin(lXhr.status, lXhr.responseText || "");
      }
    };
    lXhr.send(aCorps);
  }
};

// A SOAP call of the queue: its envelope posted to the port's relative address with the
// operation's action.
class RequeteAjax {
  constructor(aOperation, aEnveloppe) {
    this.operation = aOperation;
    this.enveloppe = aEnveloppe;
  }
  Envoyer(aEntetes, aSurFin) {
    const lEntetes = Object.assign({ "Content-type": "text/xml", SOAPAction: "\"" + this.operation.action + "\"" }, aEntetes);
    MoteurAjax.Envoyer("POST", this.operation.port.adresse, lEntetes, this.enveloppe.Texte(), aSurFin);
  }
}

// The request queue. Each slot holds a request (SOAP or upload) with its callbacks; a request
// is sent only when none is waiting for its answer, the wait message shown meanwhile.
class Communication {
  constructor() {
    this.emplacements = new Array(KNbEmplacements);
    this.premier = 0;
    this.nombre = 0;
    this.enCours = false;
    this.soapActif = false;
    this.uploadActif = false;
    this.autorisation = "";
    this.deconnecte = false;
    // Called when the server refuses the credentials (403), with the refused request's failure.
    this.surIdentifiantsRefuses = null;
  }
  ActiverSoap(aService) {
    this.soapActif = true;
    this.service = aService;
  }
  ActiverUpload() {
    this.uploadActif = true;
  }
  DefinirIdentifiants(aLogin, aMotDePasse) {
    this.autorisation = AutorisationBasic(aLogin, aMotDePasse);
  }
  // The waiting requests dropped (the credentials were refused: each would be refused too).
  Vider() {
    this.emplacements = new Array(KNbEmplacements);
    this.premier = 0;
    this.nombre = 0;
  }
  NombreEnAttente() {
    return this.nombre;
  }
  // A SOAP call of the service: aSurReponse(result), aSurErreur(message, code); aMessage is the
  // wait message (else the translation of "chargement"). False when the ring is full.
  AppelSoap(aPort, aOperation, aParametres, aSurReponse, aSurErreur, aMessage) {
    if (!this.soapActif) {
      return false;
    }
    const lDescription = GServicesWeb.Service(this.service);
    const lOperation = lDescription.Operation(aPort, aOperation);
    const lRequete = new RequeteAjax(lOperation, new ObjetEnveloppeSoap(lDescription, lOperation, aParametres));
    return this.Ajouter({ genre: "soap", requete: lRequete, surReponse: aSurReponse, surErreur: aSurErreur,
      message: aMessage || Traduire("principal.chargement") });
  }
  // An upload (MoteurUpload): aEnvoyer(headers, aSurFin) posts it.
  AppelUpload(aEnvoyer, aSurFin) {
    if (!this.uploadActif) {
      return false;
    }
    return this.Ajouter({ genre: "upload", envoyer: aEnvoyer, surFin: aSurFin, message: Traduire("principal.transfertFichier") });
  }
  Ajouter(aRequete) {
    // The request waiting for its answer keeps its slot until then.
    if (this.deconnecte || this.nombre + (this.enCours ? 1 : 0) >= KNbEmplacements) {
      return false;
    }
    this.emplacements[(this.premier + this.nombre) % KNbEmplacements] = aRequete;
    this.nombre++;
    this.Suivante();
    return true;
  }
  Suivante() {
    if (this.enCours || this.nombre === 0 || this.deconnecte) {
      return;
    }
    const lRequete = this.emplacements[this.premier];
    this.emplacements[this.premier] = undefined;
    this.premier = (this.premier + 1) % KNbEmplacements;
    this.nombre--;
    this.enCours = true;
    if (typeof GMessageInformatif !== "undefined" && GMessageInformatif) {
      GMessageInformatif.Afficher(lRequete.message);
    }
    const lEntetes = this.autorisation ? { Authorization: this.autorisation } : {};
    const lSurFin = (aStatut, aTexte) => {
      this.enCours = false;
      if (typeof GMessageInformatif !== "undefined" && GMessageInformatif) {
        GMessageInformatif.Masquer();
      }
      GestionnaireEvenements_ConsoleAdmin_Serveur.Proteger("MoteurAjax", () => this.Recevoir(lRequete, aStatut, aTexte))();
      this.Suivante();
    };
    try {
      if (lRequete.genre === "soap") {
        lRequete.requete.Envoyer(lEntetes, lSurFin);
      } else {
        lRequete.envoyer(lEntetes, lSurFin);
      }
    } catch (lErreur) {
      lSurFin(0, String(lErreur && lErreur.message ? lErreur.message : lErreur));
    }
  }
  Recevoir(aRequete, aStatut, aTexte) {
    if (aStatut === 200 && !aTexte) {
      this.deconnecte = true;
      Deconnecte();
      return;
    }
    if (aStatut === 403 || aStatut === 401) {
      const lEchec = aRequete.genre === "soap" ? aRequete.surErreur : aRequete.surFin;
      if (this.surIdentifiantsRefuses) {
        this.Vider();
        this.surIdentifiantsRefuses(aStatut);
      } else if (lEchec) {
        lEchec(aRequete.genre === "soap" ? "HTTP " + aStatut : null, aStatut);
      }
      return;
    }
    if (aRequete.genre === "upload") {
      aRequete.surFin(aStatut === 200 ? aTexte : null, aStatut);
      return;
    }
    const lLu = aTexte ? NoeudReceptionSoap.Lire(aTexte) : { erreur: "HTTP " + aStatut };
    if (lLu.erreur === undefined && aStatut !== 200) {
      lLu.erreur = "HTTP " + aStatut;
    }
    if (lLu.erreur !== undefined) {
      if (aRequete.surErreur) {
        aRequete.surErreur(lLu.erreur || "HTTP " + aStatut, lLu.code, lLu);
      }
    } else if (aRequete.surReponse) {
      aRequete.surReponse(lLu.resultat);
    }
  }
}

// The answer of an idle session: the page gives way to the two lines.
function Deconnecte() {
  document.body.innerHTML = "";
  document.body.appendChild(ObjetHtml.Creer("p", { className: "Deconnecte" }, "Vous avez été déconnecté suite à une inactivité prolongée"));
  document.body.appendChild(ObjetHtml.Creer("p", { className: "Deconnecte" }, "Actualisez la page pour vous reconnecter"));
}
