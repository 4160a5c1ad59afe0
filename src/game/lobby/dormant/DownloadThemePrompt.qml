import Kit

Overlay { modal: false }
